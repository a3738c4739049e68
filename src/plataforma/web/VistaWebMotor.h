#pragma once

#include <QPointer>
#include <QUrl>

#include <functional>

#include "plataforma/web/VistaWeb.h"

class QWebEnginePage;
class QWebEngineView;

namespace web {

class PaginaRestringida;

// The lesson view over Qt WebEngine: an off-the-record page (nothing written to disk) that keeps to
// the player's host (PoliticaNavegacion), with local content kept from files and remote addresses.
// Links the user follows out of the player go to `abrirFuera` (none: refused).
class VistaWebMotor : public VistaWeb {
  public:
    VistaWebMotor(QWidget* padre, QUrl reproductor, std::function<void(const QUrl&)> abrirFuera = {});
    ~VistaWebMotor() override;
    VistaWebMotor(const VistaWebMotor&) = delete;
    VistaWebMotor& operator=(const VistaWebMotor&) = delete;

    QWidget* widget() override;
    void cargarHtml(const QString& html, const QUrl& base) override;

    QWebEnginePage* pagina() const;

    // The engine's sandbox cannot start for root (as on CI); there it is turned off, before the first
    // view exists. Any other user keeps it.
    static void prepararEntorno();

  private:
    QPointer<QWebEngineView> vista_;
    QPointer<PaginaRestringida> pagina_;
};

}  // namespace web
