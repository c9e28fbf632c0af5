#pragma once
// A report laid out on its pages: the rows a definition reads (through the main connection, by
// the print's selection and sort fields) placed as texts, images, boxes and lines in mm. The
// outputs (printer, PDF, preview, HTML) draw the same pages.
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

#include "platform/util/Estado.h"
#include "printing/reports/DefinicionInforme.h"

namespace data {
class DB_Dll;
}

namespace printing {

struct PiezaInforme {
  ElementoInforme::Clase clase = ElementoInforme::Clase::Texto;
  QRectF rect;  // mm
  QString texto;
  double tamano = 9;
  bool negrita = false;
  Qt::Alignment alineacion = Qt::AlignLeft;
  QImage imagen;
};

struct PaginaInforme {
  QList<PiezaInforme> piezas;
};

struct DocumentoInforme {
  QString titulo;
  double ancho = 210, alto = 297;  // mm
  QList<PaginaInforme> paginas;
};

// Reads the data of `def` for the print `t` on `db` and lays it out; subreports follow on pages
// of their own. Raises the print's error (selection outside the subset, a query that fails).
DocumentoInforme ArmaDocumento(const DefinicionInforme& def, const util::TrabajoInforme& t, data::DB_Dll& db);

// The plain text of a rich-text (RTF) value; any other text as it is.
QString TextoPlanoRtf(const QString& texto);

}  // namespace printing
