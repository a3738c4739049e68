#pragma once

#include "plataforma/llavero/Llavero.h"

#include <QHash>

namespace llavero {

// The store held in memory, for tests. `fallarEscrituras` makes every write fail, as a full disk would.
class LlaveroMemoria : public Llavero {
  public:
    LlaveroMemoria() = default;
    explicit LlaveroMemoria(QHash<QString, QString> textos);

    std::optional<QString> texto(const QString& clave) const override;
    bool guardarTexto(const QString& clave, const QString& texto) override;
    bool borrar(const QString& clave) override;

    QString archivoApartado() const override { return apartadoSimulado; }
    QString archivoNoLeido() const override { return noLeidoSimulado; }

    bool fallarEscrituras = false;
    // What archivoApartado() reports, as if the file had been moved aside when the store opened.
    QString apartadoSimulado;
    // What archivoNoLeido() reports, as if the disk had failed reading the file.
    QString noLeidoSimulado;
    int escrituras() const { return escrituras_; }

  private:
    QHash<QString, QString> textos_;
    int escrituras_ = 0;
};

}  // namespace llavero
