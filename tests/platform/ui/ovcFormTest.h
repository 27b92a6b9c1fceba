// Fixture of the entry-field tests: a form with its controller and a vertical layout, and the
// decimal comma while the test runs.
#pragma once

#include "cmString.h"
#include "ovcEntry.h"
#include "plUiTestHelp.h"

#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

class OvcFormTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureQtApp(); }

    void SetUp() override
    {
        FOldSep = DecimalSeparator();
        SetDecimalSeparator(',');
        Form = std::make_unique<QWidget>();
        Ctrl = new TOvcController(Form.get());
        Lay = new QVBoxLayout(Form.get());
    }

    void TearDown() override
    {
        Form.reset();
        SetDecimalSeparator(FOldSep);
    }

    void ShowForm() { ASSERT_TRUE(ShowActive(Form.get())); }

    std::unique_ptr<QWidget> Form;
    TOvcController* Ctrl = nullptr;
    QVBoxLayout* Lay = nullptr;

  private:
    char FOldSep = ',';
};
