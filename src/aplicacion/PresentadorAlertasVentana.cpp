#include "aplicacion/PresentadorAlertasVentana.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace aplicacion {

void PresentadorAlertasVentana::mostrar(const QString& titulo, const QStringList& botones,
                                        std::function<void(int)> alElegir) {
    auto* dialogo = new QDialog(ventana_ ? ventana_() : nullptr);
    dialogo->setObjectName(QStringLiteral("alerta"));
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    dialogo->setWindowModality(Qt::WindowModal);
    auto* capa = new QVBoxLayout(dialogo);
    auto* etiqueta = new QLabel(titulo, dialogo);
    etiqueta->setObjectName(QStringLiteral("tituloAlerta"));
    etiqueta->setTextFormat(Qt::PlainText);
    etiqueta->setWordWrap(true);
    capa->addWidget(etiqueta);
    auto* fila = new QHBoxLayout;
    capa->addLayout(fila);
    auto elegir = std::make_shared<std::function<void(int)>>(std::move(alElegir));
    for (int i = 0; i < botones.size(); ++i) {
        auto* boton = new QPushButton(botones[i], dialogo);
        boton->setObjectName(QStringLiteral("botonAlerta%1").arg(i));
        fila->addWidget(boton);
        QObject::connect(boton, &QPushButton::clicked, dialogo, [dialogo, elegir, i] {
            dialogo->close();
            if (*elegir)
                (*elegir)(i);
        });
    }
    dialogo->open();
}

}  // namespace aplicacion
