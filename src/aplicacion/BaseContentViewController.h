#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace aplicacion {

class TutorialViewController;

// A page of the first-run guide: it knows the guide that made it (its buttons turn that guide's
// pages) and writes its heading and text with their bold runs.
class BaseContentViewController : public QWidget {
    Q_OBJECT
  public:
    explicit BaseContentViewController(TutorialViewController* guia, QWidget* parent = nullptr);

    TutorialViewController* tutorialViewController() const { return tutorialViewController_; }

    // A page text as its label shows it: the "<b>…</b>" runs in bold at `tamano` points, the markers
    // gone, every other character in the label's own font and shown as written.
    static QString convertText(const QString& texto, int tamano);

  private:
    QPointer<TutorialViewController> tutorialViewController_;
};

}  // namespace aplicacion
