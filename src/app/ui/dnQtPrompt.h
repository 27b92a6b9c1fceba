// dnQtPrompt: the questions of plain code (plPrompt.h) as the program's real message boxes and
// confirmation dialog. The main window installs one at start (SetPrompt).
#pragma once

#include "plPrompt.h"

#include <functional>

class TQtPrompt : public TPrompt {
  public:
    void Info(const std::string& text) override;       // InfoMsg
    void Error(const std::string& text) override;      // ErrorMsg
    int YesNo(const std::string& text) override;       // YesNoMsg
    int YesNoCancel(const std::string& text) override; // AskMsg with Yes, No and Cancel
    // The confirmation dialog: the first line of text above, the rest below; caption is the
    // window title ("Bitte Wählen..." when empty); up to three button captions.
    int Confirm(const std::string& caption, const std::string& text,
                const std::vector<std::string>& buttons) override;
    // A choice among lines through Auswahl (the program installs its choice dialog); -1 without.
    int Choose(const std::vector<std::string>& lines) override;
    std::function<int(const std::vector<std::string>&)> Auswahl;
};
