// Helpers of the side-calculation form tests (typing into a field comes from tsFeld.h): the text a
// field shows, the scripted dialog runner with the decimal comma.
#pragma once

#include "../../app/ui/dnDlgTestHilfe.h"

#include "cmString.h"
#include "ovcEntry.h"
#include "plDialogs.h"
#include "tsFeld.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

inline std::string Txt(const TOvcBaseEntryField* f)
{
    return f->text().toStdString();
}

// A shown text that is no number: NaN or infinity.
inline bool KeineZahl(const TOvcBaseEntryField* f)
{
    const QString t = f->text().toUpper();
    return t.contains(QStringLiteral("NAN")) || t.contains(QStringLiteral("INF"));
}

class TNebenDlgTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        EnsureDlgApp();
        FOldSep = DecimalSeparator();
        SetDecimalSeparator(',');
    }
    void TearDown() override { SetDecimalSeparator(FOldSep); }
    void Form(std::function<int(QDialog&)> f) { FRunner.FormActions.push_back(std::move(f)); }
    TScriptedDialogRunner FRunner;
    TDialogRunnerGuard FGuard{FRunner};
    char FOldSep = ',';
};
