// dnAboutDlg: the box "Über Drenova": product, purpose, version and the maker's two links (support
// mail and web site).
#pragma once

#include <QDialog>

class QLabel;

// The maker's support mail address and web address (the maker's domain).
inline constexpr const char* cMakerDomain = "ostrel-software.example";
QString MakerMail();
QString MakerWeb();
// The version line of the box.
QString VersionText();

class TAboutDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutDlg(QWidget* parent = nullptr);

    QLabel* PrgLab1 = nullptr;
    QLabel* PrgLab2 = nullptr;
    QLabel* VersionLab = nullptr;
    QLabel* HinweisLab = nullptr;
    QLabel* MailLink = nullptr;
    QLabel* WebLink = nullptr;

    void LinkClick(QLabel* Link);
    void LinkMouseEnter(QLabel* Link);
    void LinkMouseLeave(QLabel* Link);

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

void ExecAboutDlg();
