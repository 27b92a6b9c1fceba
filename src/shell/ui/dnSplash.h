// dnSplash: the window shown while the program starts: a borderless picture of 485 x 267 pixels
// that stays on top; a click on it ends the splash phase early.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

inline constexpr int cSplashBreite = 485;
inline constexpr int cSplashHoehe = 267;

// The picture: the program's name and version over a section through a construction pit whose
// wells draw the groundwater down.
QPixmap SplashBild();

class TSplashDlg : public QWidget {
    Q_OBJECT
  public:
    explicit TSplashDlg(QWidget* parent = nullptr);
    // Raised by a click on the picture.
    std::function<void()> OnImageClick;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    QPixmap FBild;
};
