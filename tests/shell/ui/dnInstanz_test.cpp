// Two real processes of the program: the first start runs, a second start hands over its file.
#include "dnMainTestHilfe.h"

#include "cmIniFile.h"
#include "dnInstanz.h"
#include "dnMainStart.h"

#include <QProcess>
#include <QLocalSocket>
#include <QProcessEnvironment>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class TInstanz : public TMainTest {
  protected:
    void SetUp() override
    {
        TMainTest::SetUp();
        Laufzeit = Wurzel + "/run";
        fs::create_directories(Laufzeit);
        fs::permissions(Laufzeit, fs::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", Laufzeit.c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("XDG_RUNTIME_DIR");
        TMainTest::TearDown();
    }

    QProcess* Starte(QProcess& p, const QStringList& args, const char* autoQuit,
                     const std::string& ordner = {})
    {
        if (!ordner.empty()) p.setWorkingDirectory(QString::fromStdString(ordner));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (autoQuit)
            env.insert(QStringLiteral("DRENOVA_AUTOQUIT"), QString::fromLatin1(autoQuit));
        else
            env.remove(QStringLiteral("DRENOVA_AUTOQUIT"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(DRN_DRENOVA_EXE), args);
        EXPECT_TRUE(p.waitForStarted(5000));
        return &p;
    }

    std::string Laufzeit;
};

TEST_F(TInstanz, SecondStartHandsItsFileToTheFirstAndEnds)
{
    SchreibeIni();
    const std::string a = SchreibeProjekt("a.dnp", "A-1");
    const std::string b = SchreibeProjekt("Bau grube.dnp", "B-2");
    SetzePfade({}, {});
    const TEinzelInstanz namen(QString::fromStdString(DruckTxtDir));

    struct TFall {
        QStringList Zweiter; // arguments of the second start
        std::string Zuletzt; // the project open when the first closed
    };
    // The shell split the name with a blank into two arguments: it arrives whole.
    const TFall faelle[] = {
        {{QString::fromStdString(Projekte + "Bau"), QStringLiteral("grube.dnp")}, b},
        {{}, a},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Zuletzt);
        ASSERT_FALSE(fs::exists(namen.SocketPfad().toStdString()));
        QProcess erster;
        Starte(erster, {QString::fromStdString(a)}, "handover");
        ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(namen.SocketPfad().toStdString()); }, 10000))
            << erster.readAllStandardError().toStdString();

        QProcess zweiter;
        Starte(zweiter, f.Zweiter, nullptr);
        ASSERT_TRUE(zweiter.waitForFinished(10000));
        EXPECT_EQ(zweiter.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(zweiter.exitCode(), 0);

        ASSERT_TRUE(erster.waitForFinished(10000)) << "the first ends after the hand-over";
        EXPECT_EQ(erster.exitCode(), 0);
        TMemIniFile ini(Ini);
        EXPECT_EQ(ini.ReadString("Zuletzt", "0", ""), f.Zuletzt);
        EXPECT_FALSE(fs::exists(namen.LockPfad().toStdString())) << "the lock ends with the program";
    }

    // A program that was killed leaves its lock and socket behind: the next start runs all the same.
    QProcess abgestuerzt;
    Starte(abgestuerzt, {QString::fromStdString(a)}, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(namen.SocketPfad().toStdString()); }, 10000));
    abgestuerzt.kill();
    ASSERT_TRUE(abgestuerzt.waitForFinished(5000));
    ASSERT_TRUE(fs::exists(namen.LockPfad().toStdString()));
    QProcess neu;
    Starte(neu, {QString::fromStdString(Projekte + "Bau grube.dnp")}, "start");
    ASSERT_TRUE(neu.waitForFinished(10000));
    EXPECT_EQ(neu.exitCode(), 0);
    EXPECT_EQ(TMemIniFile(Ini).ReadString("Zuletzt", "0", ""), b)
        << "it opened its own file as the first start";
}

// Relative names on the command line, each start in its own working folder: the first start
// keeps its file by its absolute name, and the second hands its file over absolute, so that the
// first (in another folder) opens the right one.
TEST_F(TInstanz, RelativeNamesBecomeAbsolute)
{
    SchreibeIni();
    const std::string a = SchreibeProjekt("a.dnp", "A-1");
    fs::create_directories(Projekte + "unter");
    const std::string b = SchreibeProjekt("unter/b.dnp", "B-2");
    SetzePfade({}, {});
    const TEinzelInstanz namen(QString::fromStdString(DruckTxtDir));

    QProcess allein;
    Starte(allein, {QStringLiteral("a.dnp")}, "start", Projekte);
    ASSERT_TRUE(allein.waitForFinished(10000));
    EXPECT_EQ(TMemIniFile(Ini).ReadString("Zuletzt", "0", ""), a);

    QProcess erster;
    Starte(erster, {QStringLiteral("a.dnp")}, "handover", Projekte);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(namen.SocketPfad().toStdString()); }, 10000))
        << erster.readAllStandardError().toStdString();
    QProcess zweiter;
    Starte(zweiter, {QStringLiteral("./b.dnp")}, nullptr, Projekte + "unter");
    ASSERT_TRUE(zweiter.waitForFinished(10000));
    ASSERT_TRUE(erster.waitForFinished(10000));
    EXPECT_EQ(TMemIniFile(Ini).ReadString("Zuletzt", "0", ""), b);
}

TEST_F(TInstanz, LockAndSocketInOneProcess)
{
    SetzePfade({}, {});
    TEinzelInstanz erste(QString::fromStdString(DruckTxtDir));
    ASSERT_TRUE(erste.Erste());
    int erhalten = 0;
    QObject::connect(&erste, &TEinzelInstanz::Erhalten, [&] { ++erhalten; });

    // Another start of the same user and folder finds the lock; another folder does not.
    TEinzelInstanz zweite(QString::fromStdString(DruckTxtDir));
    EXPECT_FALSE(zweite.Erste());
    TEinzelInstanz andere(QString::fromStdString(Wurzel + "/anderer/"));
    EXPECT_TRUE(andere.Erste());

    // A damaged message is dropped; the running program takes nothing from it.
    QLocalSocket s;
    s.connectToServer(erste.SocketPfad());
    ASSERT_TRUE(s.waitForConnected(2000));
    s.write(QByteArray("\x00\x00\x00\x02\xC0\x80", 6));
    s.waitForBytesWritten(2000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.state() == QLocalSocket::UnconnectedState; }, 2000));
    EXPECT_EQ(erhalten, 0);
    EXPECT_TRUE(erste.Nimm().isEmpty());
}

} // namespace
