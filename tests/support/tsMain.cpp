#include "tsMain.h"

#include "tsGlobale.h"

#include <gtest/gtest.h>

namespace {

// Every test starts from the globals' start state, whether it runs alone (ctest) or after others
// in one process; fixtures are created after this.
class TResetVorJedemTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { ResetAlleGlobale(); }
};

} // namespace

int FuehreTestsAus(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TResetVorJedemTest);
    return RUN_ALL_TESTS();
}
