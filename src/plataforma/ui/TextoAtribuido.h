#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <vector>

namespace ui {

// Text in runs, each with its own font and colour, as banners and hints show it. The runs are plain
// text: whatever they hold is shown as typed, never read as markup.
struct TextoAtribuido {
    struct Tramo {
        QString texto;
        QFont fuente;
        QColor color;
    };
    std::vector<Tramo> tramos;

    TextoAtribuido& anadir(QString texto, QFont fuente, QColor color);
    QString textoPlano() const;
    // Rich text for a QLabel: each run escaped, line breaks kept, fonts in pixels.
    QString html() const;
};

}  // namespace ui
