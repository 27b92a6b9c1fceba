// Shared set-up of the project-file tests: clean globals, a temporary folder, a fixed date, a
// scripted prompt, and a project filled with values for each installation and aquifer type.
#pragma once

#include "../lib/cmTestHilfe.h"
#include "tsGolden.h"
#include "tsGlobale.h"
#include "cmString.h"
#include "dnFile0.h"
#include "dnFileDnv.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grGruben.h"
#include "grKooSys.h"
#include "grTypes.h"
#include "grWkRLst.h"
#include "plPrompt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace dnvtest {

namespace fs = std::filesystem;

// The date the writer stamps during the tests.
inline const std::string cHeute = "17.12.25";

inline fs::path DataDir()
{
    return fs::path(DRN_TEST_DATA) / "dnp";
}

// Settings, project and plan view of a new project of installation type BrT on aquifer type GwT.
inline void NeuesProjekt(int BrT, int GwT)
{
    ResetCfgGlobals();
    Cfg.Prj.BrTGwT = static_cast<std::uint8_t>(BrT * 10 + GwT);
    ResetPrjGlobals();
    ResetScene();
}

class TDnvTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ResetAlleGlobale();
        SetDecimalSeparator(',');
        SetHeuteFunc([] { return cHeute; });
        NeuesProjekt(1, 1);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            "dnv_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        dir = fs::temp_directory_path() / name;
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        fs::remove_all(dir);
        ResetAlleGlobale();
    }

    std::string Pfad(const std::string& name) const { return (dir / name).string(); }

    // Writes bytes as the file name in the test folder and opens it; the messages in prompt.Shown.
    bool Oeffne(const std::string& name, const std::string& bytes)
    {
        std::string f = Pfad(name);
        WriteBytes(f, bytes);
        prompt.Shown.clear();
        return OeffnePrjDatei(f);
    }

    fs::path dir;
    TScriptedPrompt prompt;
    TPromptGuard guard{prompt};
};

// The current project and plan view as the writer sees them (for "nothing changed" checks).
inline std::string Zustand()
{
    TLineList L;
    SchreibePrjInListe(L);
    return L.GetText();
}

// Fills the project record with values of every kind that survive a write and a read.
void FuelleProjekt(int BrT, int GwT);
// Fills the plan view with objects of every stored list, pits with their trees, and options.
void FuelleGrafik(int BrT);

// A deep-well project on a semi-confined aquifer with every field and object filled.
inline void VollesProjekt()
{
    NeuesProjekt(1, 2);
    FuelleProjekt(1, 2);
    FuelleGrafik(1);
}

} // namespace dnvtest
