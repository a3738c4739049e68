#pragma once

#include <QImage>
#include <QWidget>

namespace acordes {

// A dark, blurred picture of the screen behind it, put up while the settings screen is open. It
// takes the picture once, when made, and follows its parent's size.
class FondoBlur : public QWidget {
    Q_OBJECT
  public:
    explicit FondoBlur(QWidget* pantalla);

    // Three box blurs at a quarter of the size come close to a Gaussian and cost little.
    static QImage difuminar(const QImage& imagen);

  protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

  private:
    QImage imagen_;
};

}  // namespace acordes
