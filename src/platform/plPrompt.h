#pragma once
// Messages and questions that plain code must put to the user. Plain code never shows a
// window: it calls Prompt(), which the Qt layer points at real message boxes at start-up and
// tests point at a scripted prompt that answers from a queue and keeps what was shown.
#include <deque>
#include <string>
#include <vector>

// Modal results, as the message boxes return them.
enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

class TPrompt {
  public:
    virtual ~TPrompt() = default;
    virtual void Info(const std::string& text) = 0;
    virtual void Error(const std::string& text) = 0;
    // Yes / No: mrYes or mrNo.
    virtual int YesNo(const std::string& text) = 0;
    // Yes / No / Cancel: mrYes, mrNo or mrCancel.
    virtual int YesNoCancel(const std::string& text) = 0;
    // Up to three buttons with captions of the caller's choice: 1, 2 or 3 for the button
    // pressed, 0 when the box was closed with Esc.
    virtual int Confirm(const std::string& caption, const std::string& text,
                        const std::vector<std::string>& buttons) = 0;
    // A choice of one line out of several ("Wählen Sie ein Objekt aus ..."): the zero-based index
    // of the chosen line, -1 when the choice was cancelled. Without a dialog: -1.
    virtual int Choose(const std::vector<std::string>& lines)
    {
        (void)lines;
        return -1;
    }
};

// The prompt in force; without SetPrompt a silent one that answers Cancel/No/0.
TPrompt& Prompt();
// Installs a prompt (not owned); nullptr restores the silent one.
void SetPrompt(TPrompt* p);

// A prompt for tests: answers questions from a queue (Cancel / 0 when empty) and keeps
// every text it was shown, in order, prefixed by its kind ("Info: ", "Error: ", "YesNo: ",
// "YesNoCancel: ", "Confirm: ", "Choose: ").
class TScriptedPrompt : public TPrompt {
  public:
    std::deque<int> Answers;
    std::vector<std::string> Shown;

    void Info(const std::string& text) override { Shown.push_back("Info: " + text); }
    void Error(const std::string& text) override { Shown.push_back("Error: " + text); }
    int YesNo(const std::string& text) override { return Ask("YesNo: " + text, mrNo); }
    int YesNoCancel(const std::string& text) override { return Ask("YesNoCancel: " + text, mrCancel); }
    int Confirm(const std::string& caption, const std::string& text,
                const std::vector<std::string>& buttons) override
    {
        (void)buttons;
        return Ask("Confirm: " + caption + ": " + text, 0);
    }
    // Shown as "Choose: " and the lines joined by " | "; the answer from the queue, else -1.
    int Choose(const std::vector<std::string>& lines) override
    {
        std::string s = "Choose: ";
        for (size_t i = 0; i < lines.size(); ++i)
            s += (i > 0 ? " | " : "") + lines[i];
        return Ask(s, -1);
    }

  private:
    int Ask(const std::string& shown, int fallback)
    {
        Shown.push_back(shown);
        if (Answers.empty()) return fallback;
        int a = Answers.front();
        Answers.pop_front();
        return a;
    }
};

// Installs a prompt for the lifetime of the guard and restores the previous one after.
class TPromptGuard {
  public:
    explicit TPromptGuard(TPrompt& p);
    ~TPromptGuard();
    TPromptGuard(const TPromptGuard&) = delete;
    TPromptGuard& operator=(const TPromptGuard&) = delete;

  private:
    TPrompt* FOld;
};
