#pragma once
// The outputs of a laid-out report: drawn on a paint device (the printer and the PDF file of
// printing/widgets, the preview's page images) or written as an HTML page.
#include <QImage>
#include <QList>
#include <QString>

#include "printing/reports/MaquetaInforme.h"

class QPainter;

namespace printing {

// Draws one page with `puntosPorMm` device points to the mm.
void DibujaPagina(QPainter& painter, const PaginaInforme& pagina, double puntosPorMm);
// The pages as images at `dpi`.
QList<QImage> ImagenesDePaginas(const DocumentoInforme& doc, int dpi);
// The document as one HTML page (images inline).
QString HtmlDeDocumento(const DocumentoInforme& doc);

}  // namespace printing
