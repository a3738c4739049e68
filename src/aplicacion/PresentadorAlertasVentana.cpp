#include "aplicacion/PresentadorAlertasVentana.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace aplicacion {

void PresentadorAlertasVentana::mostrar(const QString& titulo, const QStringList& botones, int cancelar,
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
    // One answer per alert, whichever way it goes: a button, or Esc and the close box, which
    // reject the dialog.
    auto elegir = std::make_shared<std::function<void(int)>>(std::move(alElegir));
    auto responder = [elegir](int i) {
        auto f = std::move(*elegir);
        *elegir = nullptr;
        if (f)
            f(i);
    };
    for (int i = 0; i < botones.size(); ++i) {
        auto* boton = new QPushButton(botones[i], dialogo);
        boton->setObjectName(QStringLiteral("botonAlerta%1").arg(i));
        boton->setAutoDefault(false);
        fila->addWidget(boton);
        QObject::connect(boton, &QPushButton::clicked, dialogo, [dialogo, responder, i] {
            dialogo->accept();
            responder(i);
        });
    }
    QObject::connect(dialogo, &QDialog::rejected, dialogo, [responder, cancelar] { responder(cancelar); });
    dialogo->open();
}

}  // namespace aplicacion
