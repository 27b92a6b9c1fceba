#include "dnStart.h"

#include "dnInstanz.h"
#include "dnMain.h"
#include "dnMainStart.h"
#include "cmVCL.h"
#include "lexBasis.h"
#include "dnProgIcon.h"
#include "plQStr.h"
#include "plQtCanvas.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <QLibraryInfo>
#include <QTranslator>
#include <QDir>
#include <QTimer>

#include <string>
#include <vector>

// The resources of the program (in a static library they are registered by hand).
void InitDrenovaResourcen()
{
    Q_INIT_RESOURCE(drenova);
}

void ProgrammStart(QApplication& app)
{
    QApplication::setApplicationName(Q(cProgCaption));
    InitDrenovaResourcen();
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(ImageOfBitmap(ProgrammIcon()))));
    // The program speaks German whatever the desktop's language: Qt's own texts too.
    if (app.findChild<QTranslator*>(QStringLiteral("QtDeutsch"), Qt::FindDirectChildrenOnly)) return;
    auto* t = new QTranslator(&app);
    t->setObjectName(QStringLiteral("QtDeutsch"));
    if (t->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(t);
}

bool StelleDruckTextBereit()
{
    InitDrenovaResourcen();
    QFile f(QStringLiteral(":/drenova/Druck_de.txt"));
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray b = f.readAll();
    return SchreibeDruckTextWennFehlt(DruckTxtDir + "Druck_de.txt",
                                      std::string_view(b.constData(), b.size()));
}

int DrenovaMain(int argc, char** argv)
{
    QApplication app(argc, argv);
    ProgrammStart(app);

    // The file is named relative to this start's working folder; the first start may run in another.
    const std::string datei = AbsoluterDateiname(GetCmdLineFile(std::vector<std::string>(argv, argv + argc)),
                                                 S(QDir::currentPath()));
    SetzePfade(S(QCoreApplication::applicationDirPath()), EigeneDateienDir());
    TEinzelInstanz instanz(Q(DruckTxtDir));
    if (!instanz.Erste()) {
        instanz.Uebergeben(Q(datei));
        return 0;
    }

    TMain main(datei);
    const QByteArray autoQuit = qgetenv("DRENOVA_AUTOQUIT");
    if (autoQuit == "handover")
        main.OnUebergabeFertig = [&main] { QTimer::singleShot(0, &main, &QWidget::close); };
    QObject::connect(&instanz, &TEinzelInstanz::Erhalten, &main,
                     [&] { main.DateienUebergeben(instanz.Nimm()); });
    main.show();
    // Files handed over while the program was starting.
    main.DateienUebergeben(instanz.Nimm());
    if (autoQuit == "start") QTimer::singleShot(0, &main, &QWidget::close);
    return app.exec();
}
