#pragma once
// The rules of the quick article creation without its window: the sale price kept consistent
// with cost, markup and VAT; the codes of the lookup tables (brand, rubro, unit, family, colour,
// size, sex) found or created from a description; the save of a new article and of an edited
// one. The window (FrmArtAlta) hands its field texts over in ArticuloVentana and shows what
// comes back.
//
// Saves: the lookup rows are written first, each statement alone; then the article row, the
// scale barcode (in the row itself) and the price row of the configured list go in one
// transaction; the picture files and the replication into the other databases follow only after
// its commit. A code is given back only when its row exists.
#include <QString>
#include <functional>

#include "platform/vb/Currency.h"

namespace articles {

// ---- Sale price from cost, markup and VAT

struct DatosPrecio {
  vb::Currency Costo, Precio, TasaIVA, Utilidad;
  bool Exento = false;         // "Exento de IVA"
  bool MaestroConIva = false;  // sale prices include VAT
};

struct ResultadoPrecio {
  bool CambiaPrecio = false;
  QString TextoPrecio;          // the price field's new text
  vb::Currency PrecioAnterior;  // the price computed, unrounded (four decimals)
  bool CambiaUtilidad = false;
  QString TextoUtilidad;  // the markup field's new text
};

// `campo` is the data field edited ("Costo", "Precio" or "Utl_P1", case ignored); `desdeUtilidad`
// is set for the markup field. A zero rate takes the configured "PIVA". Cost or markup give the
// price (plus VAT when it applies); the price gives the markup (never below "0").
ResultadoPrecio CalculaPrecioVenta(const QString& campo, bool desdeUtilidad, const DatosPrecio& d);

// ---- Lookup-table codes

// The code of `descripcion` (apostrophes, double quotes and commas removed, in the caller's
// variable too) in the lookup `tipo`: "v_ta_tipoarticulo", "v_ta_rubros", "v_ta_unidad",
// "v_ta_familias", "Color", "Talle" or "Sexo" (case ignored); the row is created with the next
// free code when the description is new. Empty, with the reason in `error` (shown by the
// caller), when no code could be formed or its row could not be written; empty without a reason
// for an unknown kind or an empty colour or size name.
QString ElCodigo(const QString& tipo, QString& descripcion, QString* error = nullptr);

// The next free four-character code of a lookup table (blank series, then digits, capitals and
// small letters); empty when every series is full.
QString CodigoLibreSerie(const QString& tabla, const QString& columna);

// ---- Small rules of the window

// The number of "C" (any case) in the scale-label mask; 5 when there is none.
int LargoCodigo(const QString& tipoEan);
// The code as a number of at least `largo` digits (zeros on the left); a code that is no whole
// number stays unchanged.
QString CodigoBalanza(const QString& codigo, int largo);

// ---- Saves

// The window's values as the saves read them (texts as typed).
struct ArticuloVentana {
  QString IdArticulo, Descripcion, Precio, IdUnidad, IdRubro, IdTipo, IdFamilia, Costo, Codigo, TasaIVA, Utl_P1,
      CodigoArtProveedor, CuentaProveedor, RutaImagen;
  // The description boxes and the hidden labels of rubro, brand and unit.
  QString DescRubro, DescTipo, DescUnidad;
  QString LblRubro, LblTipo, LblUnidad;
  bool Exento = false;
  bool Pesable = false;
  bool HayImagen = false;  // the window shows a picture
};

struct ResultadoGrabacion {
  bool HayError = false;
  bool Escrito = false;      // an article row was written (inserted or updated)
  bool Existente = false;    // the window held an existing article
  QString CodArtNuevo;       // the trimmed code of the article written
  QString ListaPrecio;       // the list of the price row (empty: none)
};

// What runs after a committed save, given the article's code: the picture files and the
// replication into the other databases (the window's part).
using DespuesDeGrabar = std::function<void(const ArticuloVentana&, const QString& codigo)>;

// The save command: an article with the typed barcode (or, without one, the typed description)
// is updated (ActualizarDatos); otherwise a new one is created under a free code. The codes,
// the article code and a scale barcode come back in `a`.
ResultadoGrabacion AltaArticulos(ArticuloVentana& a, int largoCodigo, const DespuesDeGrabar& despues = {});
// The update of the article whose code stands in `a.IdArticulo`.
ResultadoGrabacion ActualizarDatos(ArticuloVentana& a, int largoCodigo, const DespuesDeGrabar& despues = {});

}  // namespace articles
