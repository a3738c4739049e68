#pragma once

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <utility>
#include <vector>

#include "plataforma/web/VistaWeb.h"

namespace web {

// A web view that shows nothing and records what it was asked to load (tests, pictures).
class VistaWebRegistro : public VistaWeb {
  public:
    explicit VistaWebRegistro(QWidget* padre);
    ~VistaWebRegistro() override;
    VistaWebRegistro(const VistaWebRegistro&) = delete;
    VistaWebRegistro& operator=(const VistaWebRegistro&) = delete;

    QWidget* widget() override { return vista_; }
    void cargarHtml(const QString& html, const QUrl& base) override { cargas_.emplace_back(html, base); }

    const std::vector<std::pair<QString, QUrl>>& cargas() const { return cargas_; }

  private:
    QPointer<QWidget> vista_;
    std::vector<std::pair<QString, QUrl>> cargas_;
};

}  // namespace web
