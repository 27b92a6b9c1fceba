// fzProjekt: the project that the project-file harnesses open first, and a
// prompt that counts the messages the user would see.
#pragma once

#include "plPrompt.h"

#include <string>

// Resets every global, fixes the writer's date, opens
// tests/data/dnp/tiefbrunnen_frei.dnp and returns the text the writer makes of
// it (the same on every call).
const std::string& OeffneGrundprojekt();
// The current project and plan view as the writer's text.
std::string ProjektText();

class TZaehlPrompt : public TPrompt {
  public:
    int Meldungen = 0;
    std::string Letzte;
    void Info(const std::string& t) override { Melde(t); }
    void Error(const std::string& t) override { Melde(t); }
    int YesNo(const std::string& t) override { return Melde(t), 7; }
    int YesNoCancel(const std::string& t) override { return Melde(t), 2; }
    int Confirm(const std::string&, const std::string& t, const std::vector<std::string>&) override
    {
        return Melde(t), 0;
    }

  private:
    void Melde(const std::string& t)
    {
        ++Meldungen;
        Letzte = t;
    }
};
