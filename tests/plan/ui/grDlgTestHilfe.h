// Shared set-up of the plan view's dialog tests: the offscreen application with the toolbar
// images, the scripted dialog runner that runs every form and message box and keeps each request,
// and the program's own prompt, so that the questions of plain code reach the runner as the
// program's message boxes, as they do in the running program.
#pragma once

#include "../../app/ui/dnDlgTestHilfe.h"

#include "dnQtPrompt.h"
#include "ovcEntry.h"
#include "plDialogs.h"
#include "plPrompt.h"

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <utility>

// Basis: the fixture of the plan-view state the dialog works on.
template <class Basis = ::testing::Test> class GrDlgTest : public Basis {
  protected:
    void SetUp() override
    {
        Basis::SetUp();
        EnsureDlgApp();
    }

    // The next form run takes f.
    void Form(std::function<int(QDialog&)> f) { FRunner.FormActions.push_back(std::move(f)); }

    // The next form run takes f on the form as a D; a form of another class fails the test and is
    // cancelled.
    template <class D> void FormAls(std::function<int(D&)> f)
    {
        FRunner.FormActions.push_back([f = std::move(f)](QDialog& d) -> int {
            auto* k = dynamic_cast<D*>(&d);
            EXPECT_TRUE(k);
            return k ? f(*k) : mrCancel;
        });
    }

    // The text of the i-th message shown, empty when fewer were shown.
    QString Meldung(std::size_t i) const
    {
        return i < FRunner.Messages.size() ? FRunner.Messages[i].Text : QString();
    }

    // A picture of the widget as <Name>.png in the screenshot folder, to look at.
    static void Foto(QWidget& w, const char* Name)
    {
        Bildschirmfoto(&w).save(ScreenshotDir() + QLatin1Char('/') + QString::fromLatin1(Name) +
                                QStringLiteral(".png"));
    }

    // The text a field shows, without the padding.
    static QString Txt(const TOvcBaseEntryField* f) { return f->text().trimmed(); }

    TScriptedDialogRunner FRunner;
    TDialogRunnerGuard FGuard{FRunner};
    TQtPrompt FPrompt;
    TPromptGuard FPGuard{FPrompt};
};
