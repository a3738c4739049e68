#pragma once

#include "plataforma/llavero/Llavero.h"

#include <QHash>

#include <memory>

namespace preferencias {
class CarpetaUsuario;
}

namespace llavero {

// The store as a JSON object of texts in one file, readable by its owner only. The file is read
// once and rewritten whole on every change (write to a temporary file, then rename), so a crash
// never leaves half a file. A file that cannot be read as such a store gives an empty store; it is
// never deleted: it is moved aside (".corrupto-<date>") when the store opens, or, when that cannot
// be done then, before the first change writes a fresh one. A file the disk failed to read is not
// such a file: it stays as it is, and this run keeps its changes in memory only.
class LlaveroArchivo : public Llavero {
  public:
    // The application's file: "llavero.json" in the user's data folder, the store's folder
    // (preferencias::CarpetaUsuario::datos()), found by the bytes of its path.
    LlaveroArchivo();
    explicit LlaveroArchivo(QString rutaArchivo);
    ~LlaveroArchivo() override;

    std::optional<QString> texto(const QString& clave) const override;
    bool guardarTexto(const QString& clave, const QString& texto) override;
    bool borrar(const QString& clave) override;

    // True when the file was there but could not be opened; cleared once it has been moved aside.
    bool archivoIlegible() const { return ilegible_; }
    QString archivoApartado() const override { return apartado_; }
    QString archivoNoLeido() const override { return noLeido_; }
    // Where the file is, as the user is told.
    QString ubicacion() const;

  private:
    LlaveroArchivo(std::unique_ptr<preferencias::CarpetaUsuario> carpeta, QString rutaArchivo);
    void cargar();
    void apartar();
    bool escribir(const QHash<QString, QString>& textos);

    std::unique_ptr<preferencias::CarpetaUsuario> carpeta_;
    QString ruta_;
    QHash<QString, QString> textos_;
    bool ilegible_ = false;
    QString apartado_;
    QString noLeido_;
};

}  // namespace llavero
