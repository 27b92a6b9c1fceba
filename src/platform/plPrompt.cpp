/*
 * Keeps one process-wide prompt pointer, which starts at a silent fallback and is never null, so
 * Prompt() dereferences it unchecked.
 */
#include "plPrompt.h"

namespace {
class TSilentPrompt : public TPrompt {
  public:
    void Info(const std::string&) override {}
    void Error(const std::string&) override {}
    int YesNo(const std::string&) override { return mrNo; }
    int YesNoCancel(const std::string&) override { return mrCancel; }
    int Confirm(const std::string&, const std::string&, const std::vector<std::string>&) override
    {
        return 0;
    }
};

TSilentPrompt gSilent;
TPrompt* gPrompt = &gSilent;
} // namespace

TPrompt& Prompt()
{
    return *gPrompt;
}

void SetPrompt(TPrompt* p)
{
    gPrompt = p ? p : &gSilent;
}

// FOld is read before the new prompt goes in; nested guards must end in reverse order.
TPromptGuard::TPromptGuard(TPrompt& p) : FOld(&Prompt())
{
    SetPrompt(&p);
}

TPromptGuard::~TPromptGuard()
{
    SetPrompt(FOld);
}
