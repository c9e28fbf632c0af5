// TqDbGrid's own spreadsheet export: the records of a statement into a new workbook, with the
// percentage bar on the control's message picture and the "Cancelar carga..." button to stop it.
// It shares the header, cell and total rules with ModExportarExcel but keeps its own variables,
// so that it never touches an export of the module (or of another control) in course.
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <cmath>

#include "common/forms/Archivos.h"
#include "controls/Pasos.h"
#include "controls/widgets/TqDbGrid.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/office/Libro.h"
#include "platform/ui/Hooks.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Error.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"

namespace controls {

namespace {

constexpr int kGris = 15;
constexpr std::int32_t kRojo = 255;

// The percentage as "###" shows it: the nearest whole number, and no digit below 0.5.
QString Porcentaje(double p) {
  const double r = std::floor(p + 0.5);
  return r == 0 ? QString() : QString::number(static_cast<long long>(r));
}

QString Programa(const QString& clave, const QString& defecto) {
  const QString v = ModGlobal::Cfg(clave).trimmed();
  return v.isEmpty() ? defecto : v;
}

// Marks the control's export in course for its life, and lets its workbook go at the end.
class EnCurso {
 public:
  EnCurso(bool& bandera, ModExportarExcel::VariablesExcel& v) : bandera_(bandera), v_(v) { bandera_ = true; }
  ~EnCurso() {
    v_.mExcelApp.reset();
    bandera_ = false;
  }
  EnCurso(const EnCurso&) = delete;
  EnCurso& operator=(const EnCurso&) = delete;

 private:
  bool& bandera_;
  ModExportarExcel::VariablesExcel& v_;
};

}  // namespace

bool TqDbGrid::ExportaConAvance() {
  const QString nombre = ModGlobal::NombreEjecutable();
  const QString cuentas = Programa(QStringLiteral("TqDbGridProgramaCuentas"), QStringLiteral("QX_CUENTAS"));
  const QString agenda = Programa(QStringLiteral("TqDbGridProgramaAgenda"), QStringLiteral("QX_AGENDA"));
  return nombre.compare(cuentas, Qt::CaseInsensitive) == 0 || nombre.compare(agenda, Qt::CaseInsensitive) == 0;
}

void TqDbGrid::ProgressBar(QLabel* picture, double Percent, std::int32_t Color, const QString& mensaje) {
  if (!picture) return;  // no picture: nothing is drawn
  const QSize tam = picture->contentsRect().size().expandedTo(QSize(1, 1));
  QImage imagen(tam, QImage::Format_RGB32);
  imagen.fill(picture->palette().color(QPalette::Window));
  const QString s = mensaje + QStringLiteral(" ") + Porcentaje(Percent) + QStringLiteral("%");
  const QFontMetrics medidas(picture->font());
  const double unidad = tam.width() / 100.0;  // 100 units across the inner width
  QPainter p(&imagen);
  p.setFont(picture->font());
  p.setPen(picture->palette().color(QPalette::WindowText));
  const double x = 50 * unidad - medidas.horizontalAdvance(s) / 2.0;
  const int y = (tam.height() - medidas.height()) / 2;
  p.drawText(QPointF(x, y + medidas.ascent()), s);
  // The bar inverts what it covers: the text under it stays readable.
  p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
  const auto c = static_cast<std::uint32_t>(Color);
  p.fillRect(QRectF(0, 0, std::max(0.0, Percent) * unidad, tam.height()), QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
  p.end();
  picture->setPixmap(QPixmap::fromImage(imagen));
  picture->setAccessibleName(s);
  picture->repaint();
}

bool TqDbGrid::CreaLibroExcel(std::int16_t& cantHojas) {
  bool bien = false;
  PasoIgnorado([&] {
    // Each export lets its workbook go at its end (and a second export of the same control does
    // not start while one runs), so a new workbook is made every time.
    excel_.mExcelApp = std::make_unique<office::Libro>(cantHojas);
    bien = excel_.mExcelApp->CantidadHojas() > 0;
  });
  return bien;
}

bool TqDbGrid::FormateaEncabezado(std::int16_t NCols, const std::vector<QString>& Titulos,
                                  const std::vector<std::int32_t>& Anchos) {
  bool bien = false;
  PasoIgnorado([&] {
    // The title line's date is the workstation's.
    ModExportarExcel::EscribeEncabezado(excel_, NCols, Titulos, Anchos,
                                        vb::Clock::Actual().Now().toString(QStringLiteral("dd/MM")));
    bien = true;
  });
  return bien;
}

void TqDbGrid::ExportarExcelPorRsOSCX(QString& sql, bool Preview, QString& ElTitulo, QString& ElTitulo1, QString& ElNombre,
                                      QLabel* PicMsg, std::int16_t cantHojas, const QString& CamposTotaliza) {
  (void)cantHojas;  // accepted; the workbook always gets two sheets
  // The export lets events run: a second click on the toolbar's button meanwhile does nothing.
  if (exportando_) return;
  EnCurso enCurso(exportando_, excel_);
  const QString archivo = QString(ElNombre).remove(QLatin1Char('"'));
  ado::Recordset rs;
  ModExportarExcel::CamposExportados exportados;
  if (!ModExportarExcel::AbreExportacion(excel_, sql, ElTitulo, ElTitulo1, ElNombre, rs, exportados, Qt::CaseInsensitive)) return;
  const std::vector<int>& campos = exportados.campos;
  const std::vector<QString>& titulos = exportados.titulos;
  std::int16_t hojas = 2;
  CreaLibroExcel(hojas);
  FormateaEncabezado(static_cast<std::int16_t>(campos.size() + 1), titulos, exportados.anchos);

  CmdCancel->show();
  Pbar->hide();
  if (PicMsg) PicMsg->show();

  int fila = static_cast<int>(excel_.mFilaExcel);
  const int total = rs.RecordCount();
  auto porcentaje = [&] { return total > 0 ? rs.AbsolutePosition() * 100.0 / total : 0.0; };
  QString ultimo;
  auto avance = [&] {
    const QString t = ElTitulo + QStringLiteral(" Leidos: ") + QString::number(rs.AbsolutePosition()) + QStringLiteral(" DE ") +
                      QString::number(total) + QStringLiteral(" Avance: ");
    // Within one record the bar shows the same picture at every field: it is drawn again when the
    // record changes.
    if (t == ultimo) return;
    ultimo = t;
    ProgressBar(PicMsg, porcentaje(), kRojo, t);
  };
  bool cancelado = false;
  while (!rs.Eof()) {
    ui::DoEvents();
    int columna = 0;
    for (const int i : campos) {
      ui::DoEvents();
      avance();
      if (mCancelarCarga) {
        ProgressBar(PicMsg, porcentaje(), kRojo, ElTitulo + QStringLiteral(" *** CANCELADO *** "));
        cancelado = true;
        break;
      }
      ++columna;
      const int destino = fila + 1;
      PasoIgnorado([&] {
        if (!excel_.mExcelApp) vb::Raise(91, QStringLiteral("ExportarExcelPorRsOSCX"));
        office::Hoja& h = excel_.mExcelApp->HojaActiva();
        ModExportarExcel::EscribeCampoRecordset(h, destino, columna, rs.Fields(i), Qt::CaseInsensitive);
        h.Cells(destino, columna).formato.relleno = destino % 2 == 1 ? kGris : 0;
      });
      avance();
    }
    if (cancelado) break;
    ++fila;
    rs.MoveNext();
  }

  if (!cancelado) {
    if (excel_.mExcelApp)
      ModExportarExcel::EscribeTotales(excel_.mExcelApp->HojaActiva(), CamposTotaliza, titulos,
                                       static_cast<int>(excel_.mFilaExcel) + 1, fila, Qt::CaseInsensitive);
    if (PicMsg) PicMsg->hide();
  }
  rs.Close();
  if (excel_.mExcelApp) {
    if (Preview || ElNombre.isEmpty()) {
      // Shown (or previewed): saved in the export folder and opened.
      ModExportarExcel::MuestraLibro(*excel_.mExcelApp);
    } else if (ModExportarExcel::GuardaLibro(*excel_.mExcelApp, archivo)) {
      ModExportarExcel::Estado::Actual().ultimoArchivo = archivo;
    }
  }
  excel_.mExcelApp.reset();
  CmdCancel->hide();
}

}  // namespace controls
