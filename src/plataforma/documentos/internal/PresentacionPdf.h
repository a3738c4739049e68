#pragma once

#include <QWidget>

#include <functional>

class QPdfDocument;
class QPdfView;
class QAbstractButton;
class QLabel;

namespace documentos {

// The cover the PDF view lies on: it follows its parent's size and, closed, runs the completion and
// goes away with its document.
class PresentacionPdf : public QWidget {
    Q_OBJECT
  public:
    PresentacionPdf(QPdfDocument* documento, const QString& titulo, QWidget* padre,
                    std::function<void()> alTerminar);

    void cerrar();

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    QPdfDocument* documento_;
    QPdfView* vista_;
    QWidget* barra_;
    QLabel* titulo_;
    QAbstractButton* cerrar_;
    std::function<void()> alTerminar_;
    bool cerrada_ = false;
};

}  // namespace documentos
