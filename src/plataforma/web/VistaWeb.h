#pragma once

#include <QString>
#include <QUrl>

class QWidget;

namespace web {

// A view that shows an HTML text of ours, its relative addresses resolved against a base address.
class VistaWeb {
  public:
    virtual ~VistaWeb() = default;
    // The widget to place and size; it belongs to the parent it was made with.
    virtual QWidget* widget() = 0;
    virtual void cargarHtml(const QString& html, const QUrl& base) = 0;
};

}  // namespace web
