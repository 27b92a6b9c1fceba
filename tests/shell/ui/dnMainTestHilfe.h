// Test helpers of the main window: a Qt application on the offscreen platform, a user of our own
// (home, config and data folder in a temporary folder), project files written by the program's own
// writer, and the main window started with scripted dialogs.
#pragma once

#include "cmVCLBase.h"
#include "tsGlobale.h"
#include "dnFileDnv.h"
#include "dnIniFile.h"
#include "dnMain.h"
#include "dnResDlgTxt.h"
#include "dnStart.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grTypes.h"
#include "rep0.h"
#include "lexBasis.h"
#include "plDialogs.h"
#include "plGdiVorschau.h"
#include "tsQt.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

inline std::string LeseDatei(const std::string& fn)
{
    std::ifstream f(fn, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

inline void SchreibeText(const std::string& fn, const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(fn).parent_path());
    std::ofstream(fn, std::ios::binary) << text;
}

// The name the main-window tests used before ResetAlleGlobale (tests/support) took its place.
inline void ResetMainGlobals()
{
    ResetAlleGlobale();
}

class TMainTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        EnsureQtApp();
        // The program's own start, as the program runs it.
        ProgrammStart(*static_cast<QApplication*>(QApplication::instance()));
        ASSERT_TRUE(FTmp.isValid());
        Wurzel = FTmp.path().toStdString();
        Home = Wurzel + "/home";
        DatenOrdner = Wurzel + "/appdata/Ostrel-Software/Drenova/";
        Ini = DatenOrdner + "Dnv.ini";
        Projekte = Wurzel + "/projekte/";
        std::filesystem::create_directories(Home);
        std::filesystem::create_directories(Projekte);
        setenv("HOME", Home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (Home + "/.config").c_str(), 1);
        setenv("APPDATA", (Wurzel + "/appdata").c_str(), 1);
        ResetAlleGlobale();
        SetRegistryFile(HKEY_CURRENT_USER, Wurzel + "/registry.ini");
    }

    void TearDown() override
    {
        Main.reset();
        ResetAlleGlobale();
        unsetenv("APPDATA");
    }

    // A settings file of a user who has run the program before, beside it the print texts.
    void SchreibeIni(const std::string& extra = {}, int fnHist = 5, bool ladeLetztes = false)
    {
        SchreibeText(DatenOrdner + "Druck_de.txt",
                     LeseDatei(std::string(DRN_TEST_DATA) + "/drucktext/Druck_de.txt"));
        SchreibeText(Ini, "[Optionen]\r\nFnHist=" + std::to_string(fnHist) +
                              "\r\nLadeLetztes=" + (ladeLetztes ? "1" : "0") + "\r\n" + extra);
    }

    // A project file written by the program's writer; the globals are put back afterwards.
    std::string SchreibeProjekt(const std::string& name, const std::string& prjNr, int brT = 1, int gwT = 1)
    {
        const TPrj alt = Prj;
        Prj.Init();
        Prj.Opt.BrT = static_cast<std::uint8_t>(brT);
        Prj.BrAnl.BrT = static_cast<std::uint8_t>(brT);
        Prj.GwL.GwT = static_cast<std::uint8_t>(gwT);
        Prj.Auftr.PrjNr = prjNr;
        Prj.Auftr.BauVorh[0] = "Baugrube " + prjNr;
        const std::string fn = Projekte + name;
        EXPECT_TRUE(SchreibePrjDatei(fn));
        Prj = alt;
        return fn;
    }

    // The main window started as the program starts it, the splash phase ended.
    TMain& Starte(const std::string& cmdFile = {}, bool splashBeenden = true)
    {
        Main = std::make_unique<TMain>(cmdFile);
        if (splashBeenden) Main->TimerEnde();
        return *Main;
    }

    // The project file fn opened through "Öffnen..." of the started main window.
    void Oeffne(const std::string& fn)
    {
        Runner.FileAnswers = {TScriptedDialogRunner::TFileAnswer{QString::fromStdString(fn)}};
        Main->actLaden->trigger();
    }

    // Closes the main window; true when it closed.
    bool Schliesse() { return Main->close(); }

    // Texts of the message boxes shown so far.
    std::vector<std::string> Meldungen() const
    {
        std::vector<std::string> r;
        for (const TMsgRequest& m : Runner.Messages)
            r.push_back(m.Text.toStdString());
        return r;
    }

    // The next preview window exports its report as the PDF file pdf ("PDF Export") and closes.
    void VorschauAlsPdf(const std::string& pdf)
    {
        Runner.FormActions.push_front([this, pdf](QDialog& v) {
            Runner.FileAnswers.push_back(TScriptedDialogRunner::TFileAnswer{QString::fromStdString(pdf)});
            EXPECT_TRUE(dynamic_cast<TGdiVorschau&>(v).PdfExport());
            return mrOk;
        });
    }

    QTemporaryDir FTmp;
    std::string Wurzel, Home, DatenOrdner, Ini, Projekte;
    TScriptedDialogRunner Runner;
    TDialogRunnerGuard Guard{Runner};
    std::unique_ptr<TMain> Main;
};
