#pragma once
// Where the article pictures of the workstation live. The company's setting "RutaImagenes" names
// the pictures folder in the suite's form ("Imagenes\ImagenesWeb\"); a relative one is taken under
// the workstation's data folder, an absolute one as it is; "\" reads as "/". Beside the pictures,
// the thumbnail folders "thumbs0" .. "thumbs4" hold one ".bmp" per article, named by its code.
#include <QString>

namespace util {

// The setting's value when the company leaves it blank.
inline constexpr const char* kRutaImagenesPredeterminada = "Imagenes\\ImagenesWeb\\";

// The absolute pictures folder for the setting `rutaImagenes` (blank: the default), ending in "/".
QString CarpetaImagenes(const QString& rutaImagenes);

// True when `codigo` (trimmed) can name a file inside one folder: not empty, no separator, no "..".
bool CodigoArchivoSeguro(const QString& codigo);

// The thumbnail of size `tamano` (0..4) of article `codigo` under the pictures folder
// `carpetaImagenes` (as CarpetaImagenes gives it): ".../thumbs3/ART01.bmp". Empty when the code
// cannot name a file or the size is out of range; the path never leaves that thumbnail folder.
QString RutaMiniatura(const QString& carpetaImagenes, const QString& codigo, int tamano);

}  // namespace util
