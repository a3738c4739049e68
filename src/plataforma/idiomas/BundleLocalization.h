#pragma once

#include "plataforma/idiomas/TablaTextos.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QTranslator;

namespace idiomas {

// The process-wide interface language. Before any choice the system-chosen localization's table
// answers (the "main bundle"); setLanguage switches to a language that has a table, and a code
// without one switches back to the system's table. Texts already on screen change only when their
// screen fetches them again.
//
// Lookups may come from any thread: they read one atomic pointer to a table that lives as long as
// the bundle. setLanguage runs on the main thread.
class BundleLocalization {
  public:
    // The application's bundle over the built-in tables, created on first use. Create the
    // QApplication first, so that Qt's own texts follow the language too.
    static BundleLocalization& sharedInstance();
    // A separate bundle over the built-in tables for a system that chose `localizacionSistema`
    // (a launch run as if on another system: tests).
    static std::unique_ptr<BundleLocalization> conTablasIncluidas(const QString& localizacionSistema);

    // A bundle over the given tables; `localizacionSistema` is the code the system chose (see
    // localizacionPreferida). With `traduccionesQt`, each change also installs Qt's own translations
    // for that language into the running application.
    BundleLocalization(std::vector<TablaIdioma> tablas, QString localizacionSistema,
                       bool traduccionesQt = false);
    ~BundleLocalization();
    BundleLocalization(const BundleLocalization&) = delete;
    BundleLocalization& operator=(const BundleLocalization&) = delete;

    // Only a code that has a table selects it; anything else ("pt", "../x") brings back the system's
    // table and leaves selectedLanguage as it was.
    void setLanguage(const QString& codigo);

    // The code in effect: selectedLanguage while a chosen table answers, else the system's code.
    QString language() const;

    // The last code setLanguage found a table for; empty until then.
    QString selectedLanguage() const;

    // The system-chosen localization, whatever has been selected since.
    QString localizacionSistema() const;

    // The table answering now; null when not even the system's language has one.
    const TablaTextos* localizationBundle() const;

    // Codes with a table, the only ones setLanguage accepts.
    QStringList idiomasDisponibles() const;

    // The table's text for the key; else `porDefecto` when it is not empty; else the key itself.
    QString texto(const QString& clave, const QString& porDefecto = QString()) const;

  private:
    struct Idioma {
        QString codigo;
        std::shared_ptr<const TablaTextos> tabla;
    };

    const Idioma* buscarIdioma(const QString& codigo) const;
    void aplicarTraduccionesQt(const QString& codigo);

    std::vector<Idioma> idiomas_;  // fixed at construction, so pointers into it stay valid
    Idioma principal_;             // the system's localization and its table, if any
    std::atomic<const Idioma*> enEfecto_;
    std::atomic<const Idioma*> seleccionado_{nullptr};

    const bool traduccionesQt_;
    std::map<QString, std::unique_ptr<QTranslator>> traductoresQt_;  // main thread only
    QTranslator* traductorQtInstalado_ = nullptr;
};

// The lookup every screen uses: the shared bundle's text for the key with an empty default, so a
// missing key shows itself and the empty key gives "".
QString localizado(const QString& clave);

// The same for code that holds no Qt types (the engines receive it as a function).
std::string localizadoTexto(const std::string& clave);
std::function<std::string(const std::string&)> funcionLocalizacion();

// A count that every setLanguage moves, of any bundle: code that keeps looked-up texts looks again
// once it has moved. Installed beside funcionLocalizacion as its language version.
std::uint64_t versionIdioma();

}  // namespace idiomas
