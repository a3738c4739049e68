#pragma once

#include "plataforma/llavero/Llavero.h"

#include <QHash>

namespace llavero {

// The store as a JSON object of texts in one file, readable by its owner only. The file is read
// once and rewritten whole on every change (write to a temporary file, then rename), so a crash
// never leaves half a file. A file that cannot be read as such a store gives an empty store; it is
// never deleted: it is moved aside (".corrupto-<date>") when the store opens, or, when that cannot
// be done then, before the first change writes a fresh one.
class LlaveroArchivo : public Llavero {
  public:
    // "llavero.json" in the application's data folder ($XDG_DATA_HOME/DudavuQuillfret).
    static QString rutaPredeterminada();

    explicit LlaveroArchivo(QString rutaArchivo);

    std::optional<QString> texto(const QString& clave) const override;
    bool guardarTexto(const QString& clave, const QString& texto) override;
    bool borrar(const QString& clave) override;

    // True when the file was there but could not be read; cleared once it has been moved aside.
    bool archivoIlegible() const { return ilegible_; }
    QString archivoApartado() const override { return apartado_; }

  private:
    void cargar();
    void apartar();
    bool escribir(const QHash<QString, QString>& textos);

    QString ruta_;
    QHash<QString, QString> textos_;
    bool ilegible_ = false;
    QString apartado_;
};

}  // namespace llavero
