/*
 * Works on the characters of path texts alone, so neither function touches the disk.
 */
#include "platform/util/Rutas.h"

namespace util {

namespace {
bool EsSeparador(QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); }
}  // namespace

QString CarpetaConBarra(const QString& carpeta) {
  if (carpeta.isEmpty()) return carpeta;
  // Drops one separator at a time while the last two are both separators, so "//" ends as "/".
  qsizetype n = carpeta.size();
  while (n > 1 && EsSeparador(carpeta.at(n - 1)) && EsSeparador(carpeta.at(n - 2))) --n;
  const QString s = carpeta.left(n);
  if (EsSeparador(s.back())) return s;
  return s + QLatin1Char('/');
}

PartesRuta DivideRuta(const QString& ruta) {
  PartesRuta partes;
  qsizetype corte = ruta.size();
  while (corte > 0 && !EsSeparador(ruta.at(corte - 1))) --corte;
  partes.carpeta = ruta.left(corte);
  partes.nombre = ruta.mid(corte);
  const qsizetype punto = partes.nombre.lastIndexOf(QLatin1Char('.'));
  // A dot at position 0 is part of the name; "foto." gives an empty extension.
  if (punto > 0) partes.extension = partes.nombre.mid(punto + 1);
  return partes;
}

}  // namespace util
