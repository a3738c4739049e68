#pragma once

#include <QUrl>
#include <QWebEnginePage>

#include <functional>

namespace web {

// A page that asks PoliticaNavegacion before every navigation.
class PaginaRestringida : public QWebEnginePage {
    Q_OBJECT
  public:
    PaginaRestringida(QWebEngineProfile* perfil, QUrl reproductor,
                      std::function<void(const QUrl&)> abrirFuera, QObject* padre = nullptr);

    // The next top-frame load of a data: address is our own text.
    void esperarCargaPropia() { cargaPropia_ = true; }

  signals:
    // After each decision (a refused navigation leaves no other trace).
    void navegacionDecidida(const QUrl& url, bool marcoPrincipal, bool permitida);

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType tipo, bool marcoPrincipal) override;

  private:
    QUrl reproductor_;
    std::function<void(const QUrl&)> abrirFuera_;
    bool cargaPropia_ = false;
};

}  // namespace web
