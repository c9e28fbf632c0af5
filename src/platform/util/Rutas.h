#pragma once
// Folder and file-path texts. Both separators are understood ("\" in the suite's texts, "/" in
// this system's); the separator added is "/".
#include <QString>

namespace util {

// The folder with one trailing separator: "" stays "" (a file name appended to it is then
// relative to the current folder), "a" -> "a/", "a/" and "a\" stay, "a//" -> "a/".
QString CarpetaConBarra(const QString& carpeta);

struct PartesRuta {
  QString carpeta;    // with its trailing separator, or empty
  QString nombre;     // name with extension
  QString extension;  // after the last ".", without it; empty when the name has none
};
// "/a/b/foto.JPG" -> {"/a/b/", "foto.JPG", "JPG"}; "C:\x\y.txt" -> {"C:\x\", "y.txt", "txt"};
// a name starting with "." and without another one (".perfil") has no extension.
PartesRuta DivideRuta(const QString& ruta);

}  // namespace util
