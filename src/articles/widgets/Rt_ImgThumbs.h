#pragma once
// The article pictures on disk beside their ready-made thumbnails (Rt_ImgThumbs).
//
// A picture assigned to an article is stored as one file in the pictures folder, named by the
// article's code (base name), "_" and an index when it is not 0, and its extension; its stored name
// keeps the suite's form (the folder setting as given, "Imagenes\ImagenesWeb\1234.jpg"). Beside it
// the thumbnail folders "thumbs0" to "thumbs4" hold one 24-bit Windows bitmap per base name,
// fitted into the boxes 20x24, 60x80, 100x120, 200x240 and 300x360 with proportions kept and never
// enlarged; "thumbs5" holds the one thumbnail of a picture about to be sent. A relative path or
// folder is taken under the workstation's data folder (util::CarpetaImagenes), "\" read as "/".
// A base name that could leave its folder ("/", "\" or "..") writes and deletes nothing.
#include <QString>

#include "platform/ui/widgets/AjusteImagen.h"

namespace Rt_ImgThumbs {

struct Caja {
  int ancho, alto;
};
// The boxes of "thumbs0" .. "thumbs4", in pixels.
inline constexpr Caja kCajasMiniaturas[5] = {{20, 24}, {60, 80}, {100, 120}, {200, 240}, {300, 360}};

// The absolute path (a file: its first "." at the second character or later) or folder (ending in
// "/") of `ruta`; a relative one under the data folder. Fewer than 3 characters: empty.
QString RutaAbsolutaImagen(const QString& ruta);

// Stores `origen` as base name `base` (index `indice`) in the pictures folder `carpeta` (which
// comes back with a trailing backslash) and writes its five thumbnails. `guardado` gets the
// stored name (the folder as given, the trimmed base, "_" and the index when not 0, ".", "jpg"
// with `comoJpg`, else the source's extension). The copy is byte for byte and skipped when the
// source already is the stored file. A failed copy shows "No se pudo cargar la imagen ..." and
// gives false with no thumbnail; otherwise true when every box read the picture.
bool GeneraMiniaturas(QString& carpeta, const QString& origen, const QString& base, int indice, QString& guardado,
                      bool comoJpg = false);

// The same for a picture about to be sent: folder `carpeta` as given (the sending's
// "IMAGENES\"), its own extension, and one thumbnail fitted into `anchoCaja` x `altoCaja` in
// "thumbs5".
bool GeneraMiniaturaEnvio(const QString& carpeta, const QString& origen, const QString& base, int indice,
                          QString& guardado, int anchoCaja, int altoCaja);

// Deletes the stored picture of base name `base` (index `indice`) with any of the extensions jpg,
// jpeg, bmp, gif and png, and the base name's thumbnails in "thumbs4" .. "thumbs0" ("thumbs5" is
// never touched). Always false.
bool BorraArchivosImagen(const QString& carpeta, const QString& base, int indice);
// The name the article creation window calls it by.
inline bool BuscaArchivoImagen(const QString& carpeta, const QString& base, int indice) {
  return BorraArchivosImagen(carpeta, base, indice);
}

// `nombre` made fit for a file name: a known picture extension is kept (".jpeg" dropped), every
// other "." becomes "_" (case counts: "FOTO.JPG" gives "FOTO_JPG").
QString QuitaExtensionImagen(const QString& nombre);

// One thumbnail: the picture at `imagen` fitted into the box and saved as a 24-bit bitmap at
// `miniatura`. False when the picture cannot be read (or has no size); a failed save is not.
bool GeneraMiniatura(const QString& imagen, const QString& miniatura, int anchoCaja, int altoCaja);

// The fit rule, shared with every window that paints a picture.
inline void AjustaImagenProporcional(float Ancho, float Alto, float AnchoCaja, float AltoCaja, float& AnchoFinal,
                                     float& AltoFinal) {
  ui::AjustaImagenProporcional(Ancho, Alto, AnchoCaja, AltoCaja, AnchoFinal, AltoFinal);
}
inline void ReduceProporcional(float& Lado, float& Otro, float Reduccion) {
  ui::ReduceProporcional(Lado, Otro, Reduccion);
}

bool ExisteCarpeta(const QString& carpeta);
// Creates the folder with the folders it needs.
void CreaCarpeta(const QString& carpeta);

}  // namespace Rt_ImgThumbs
