#pragma once

#include <QByteArray>
#include <QString>

namespace preferencias {

// One of the user's own folders, found by the bytes the system names it with ($XDG_CONFIG_HOME,
// $XDG_DATA_HOME may hold any bytes). A name that is not valid UTF-8 (legal on Linux) has no
// faithful QString: decoded it comes back with U+FFFD and names another folder. Such a folder is
// made if missing, held open for the life of this object and reached through the process's handle
// of it, never through a lossy name. Every file the application keeps in the user's folders is
// reached this one way, so the settings, the keychain and the store never end up in twin folders.
class CarpetaUsuario {
  public:
    explicit CarpetaUsuario(const QByteArray& bytes);
    ~CarpetaUsuario();
    CarpetaUsuario(const CarpetaUsuario&) = delete;
    CarpetaUsuario& operator=(const CarpetaUsuario&) = delete;

    // How the folder is reached to open a file in it (its name, or the held handle's path).
    QString ruta() const { return ruta_; }
    // How the user is told where it is.
    QString ubicacion() const { return ubicacion_; }
    // `ruta` of a file in the folder turned into how the user is told of it.
    QString ubicacionDe(const QString& rutaArchivo) const;

    // The application's folder in the user's configuration folder: $XDG_CONFIG_HOME, else
    // ~/.config, then DudavuQuillfret.
    static QByteArray configuracion();
    // The application's folder in the user's data folder, where the store lives too:
    // $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share, then DudavuQuillfret.
    static QByteArray datos();

  private:
    int descriptor_ = -1;
    QString ruta_;
    QString ubicacion_;
};

}  // namespace preferencias
