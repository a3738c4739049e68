#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// Readable failure messages for Qt text values.
inline void PrintTo(const QString& texto, std::ostream* salida) {
    *salida << '"' << texto.toStdString() << '"';
}
inline void PrintTo(const QStringList& lista, std::ostream* salida) {
    *salida << '{' << lista.join(", ").toStdString() << '}';
}
