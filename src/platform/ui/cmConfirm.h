// cmConfirm: a small modal question with one or two lines of text and up to three buttons whose
// captions the caller chooses ("Überschreiben" / "Umbenennen" / "Abbrechen"), plus a help button
// when a help context is given. The dialog sizes itself to its texts.
#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;

class TConfirmDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TConfirmDlg(QWidget* parent = nullptr);

    // Fills texts, captions (an empty caption hides its button), placement and help context, and
    // lays the dialog out.
    void Setup(const QString& text1, const QString& text2, const QString& btn1Text, const QString& btn2Text,
               const QString& btn3Text, bool atMouse, int helpIndex);

    // 1, 2 or 3 for the button pressed, 0 until one is pressed.
    std::uint8_t Result() const { return FResult; }

    QLabel* Text1;
    QLabel* Text2;
    QPushButton* Btn1;
    QPushButton* Btn2;
    QPushButton* Btn3;
    QPushButton* HlpBtn;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void BtnClick(int tag);
    void HlpBtnClick();
    void Layout();

    bool FMousePos = false;
    std::array<QString, 2> MessageStr;
    std::array<QString, 3> BtnStr;
    std::array<QPushButton*, 4> Buttons{};
    std::uint8_t FResult = 0;
    int HelpIndex = -1;
};

// The dialog centred on the active window; 1, 2 or 3 for the button pressed, 0 when it was closed
// otherwise (Escape, the close box).
std::uint8_t ConfirmDlg(const QString& text1, const QString& text2, const QString& btn1Text,
                        const QString& btn2Text, const QString& btn3Text, int helpIndex);
// The same, next to the mouse cursor when atMouse.
std::uint8_t ConfirmDlgPos(const QString& text1, const QString& text2, const QString& btn1Text,
                           const QString& btn2Text, const QString& btn3Text, bool atMouse, int helpIndex);
