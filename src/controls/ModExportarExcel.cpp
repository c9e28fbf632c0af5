#include "controls/ModExportarExcel.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QUrl>
#include <cmath>

#include "common/forms/Archivos.h"
#include "controls/Pasos.h"
#include "data/Cartel.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/office/Libro.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"

namespace ModExportarExcel {

namespace {

constexpr long kRojo = 255;
constexpr long kBlanco = 16777215;
constexpr int kAzul = 5;
constexpr int kGris = 15;
const QString kFormatoImporte = QStringLiteral("#,##0.00");
// A price of a list whose prices include VAT, as the article lookup lists it ("121,00 c/iva"):
// the amount, then this mark.
const QString kMarcaConIva = QStringLiteral(" c/iva");
const QString kFormatoImporteConIva = QStringLiteral("#,##0.00\" c/iva\"");

// The amount of a text that ends in the VAT mark, without it; a null text for any other.
QString SinMarcaConIva(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.size() <= kMarcaConIva.size() || !t.endsWith(kMarcaConIva, Qt::CaseInsensitive)) return QString();
  return t.left(t.size() - kMarcaConIva.size()).trimmed();
}
const QString kFormatoFecha = QStringLiteral("dd/mm/yyyy");
const QString kFormatoHora = QStringLiteral("hh:mm:ss");

office::Hoja& Activa() {
  Estado& e = Estado::Actual();
  // No workbook: the spreadsheet steps fail as they would without the application.
  if (!e.mExcelApp) vb::Raise(91, QStringLiteral("ModExportarExcel"));
  return e.mExcelApp->HojaActiva();
}

// Runs one step of an export; a failing step is skipped and the export goes on.
template <typename F>
void Paso(F&& paso) {
  controls::PasoIgnorado(std::forward<F>(paso));
}

// Marks an export in course for its life; false when another one runs already.
class UnaExportacion {
 public:
  UnaExportacion() : libre_(!Estado::Actual().exportando) {
    if (libre_) Estado::Actual().exportando = true;
  }
  ~UnaExportacion() {
    if (libre_) {
      Estado::Actual().exportando = false;
      Estado::Actual().mExcelApp.reset();
    }
  }
  UnaExportacion(const UnaExportacion&) = delete;
  UnaExportacion& operator=(const UnaExportacion&) = delete;
  bool libre() const { return libre_; }

 private:
  bool libre_;
};

// The first "/" at character 3 or later (15/03/2024 and 2024/03/15, not 5/3/2024).
bool BarraDeFecha(const QString& t) { return t.indexOf(QLatin1Char('/')) >= 2; }

QString FechaAnioPrimero(const vb::Variant& v) {
  return vb::FromDateValue(vb::CDate(v)).date().toString(QStringLiteral("yyyy/MM/dd"));
}

void FormatoColumnaYAjuste(int columna, const QString& formato) {
  office::Hoja& h = Activa();
  h.FijaFormatoColumna(columna, formato);
  h.AjustaColumnas();
}

// What a field's type and name tell the recordset export once for all its values.
struct ColumnaCampo {
  int tipo = 0;              // the ADO type
  bool fechaSinHora = false;  // the field FhUltimoCosto: its dates are written without their time
};

ColumnaCampo ColumnaDe(const ado::Field& campo, Qt::CaseSensitivity nombres) {
  return {campo.Type(), campo.Name().compare(QLatin1String("FhUltimoCosto"), nombres) == 0};
}

// Rule C1's number format of a field type: amounts for money and numeric fields, a text for the
// others but whole numbers (which keep the cell's own).
void FormatoDelTipo(office::Hoja& h, int fila, int columna, int tipo) {
  if (tipo == 131 || tipo == 6) h.Cells(fila, columna).formato.numero = kFormatoImporte;
  else if (tipo != 3) h.Cells(fila, columna).formato.numero = QStringLiteral("@");
}

// Whether the amount that rule C1 reads from the value's text (util::TextoAImporte of its
// vb::CStr) is other than zero, told from the value itself where that text reads back as the
// same amount: money (its text has a "," or "." as its decimal separator), whole numbers of up to
// 14 digits. nullopt for the values whose text must be read.
std::optional<bool> ImporteNoNulo(const vb::Variant& v) {
  const auto& raw = v.Raw();
  if (const auto* c = std::get_if<vb::Currency>(&raw)) {
    const QChar separador = vb::Regional().decimalSeparator;
    if (separador != QLatin1Char(',') && separador != QLatin1Char('.')) return std::nullopt;
    return c->Raw() != 0;
  }
  if (const auto* l = std::get_if<std::int32_t>(&raw)) return *l != 0;
  if (const auto* i = std::get_if<std::int16_t>(&raw)) return *i != 0;
  if (const auto* b = std::get_if<std::uint8_t>(&raw)) return *b != 0;
  if (const auto* ll = std::get_if<std::int64_t>(&raw)) {
    constexpr std::int64_t kCatorceCifras = 99999999999999;
    if (*ll >= -kCatorceCifras && *ll <= kCatorceCifras) return *ll != 0;
  }
  return std::nullopt;
}

// A text without a digit is no date for vb::IsDate (a date needs a day, a year or an hour); the
// texts with one are read.
bool PuedeSerFecha(const QString& texto) {
  for (const QChar c : texto) {
    if (c.isDigit()) return true;
  }
  return false;
}

// Rules C1 to C3 for one value of a field.
void EscribeValor(office::Hoja& h, int fila, int columna, const vb::Variant& v, const ColumnaCampo& campo) {
  if (v.IsNull() || v.IsEmpty()) {
    // No text to read an amount from: the field type's format of rule C1, and the cell stays empty.
    FormatoDelTipo(h, fila, columna, campo.tipo);
    return;
  }
  if (v.Type() == vb::VarType::Date) {
    const double serial = v.AsDate().serial;
    const double dia = std::trunc(serial);
    // VB's dates, 1/1/100 to 31/12/9999; outside them the conversions below raise as CStr does.
    if (std::isfinite(serial) && dia >= -657434.0 && dia <= 2958465.0) {
      // A date's text is never an amount: rule C2. Its text shows a time (a ":") when the time,
      // to the nearest second, is not midnight. Worked out on the calendar alone: a date-time of
      // the workstation's zone would ask the system for the zone at every cell.
      constexpr qint64 kMsDia = 86400000;
      qint64 ms = std::llround(std::fabs(serial - dia) * kMsDia);
      if (ms >= kMsDia) ms -= kMsDia;
      const bool conHora = (ms + 500) / 1000 % 86400 != 0;
      // The cell takes the time's text "hh:mm:ss" or the day's "yyyy/mm/dd" (as the sheet
      // reads them), handed over as the date they stand for.
      if (!campo.fechaSinHora && conHora) {
        h.AsignaFecha(fila, columna, serial, true);
        h.FijaFormatoColumna(columna, kFormatoHora);
      } else {
        h.AsignaFecha(fila, columna, serial, false);
        h.FijaFormatoColumna(columna, kFormatoFecha);
      }
      h.AjustaColumnas();
      return;
    }
  }
  if (ImporteNoNulo(v) == std::optional<bool>(true)) {
    FormatoDelTipo(h, fila, columna, campo.tipo);
    h.Asigna(fila, columna, v);
    return;
  }
  const QString texto = vb::CStr(v);
  const vb::Currency importe = util::TextoAImporte(texto);
  if (importe != vb::Currency()) {
    FormatoDelTipo(h, fila, columna, campo.tipo);
    h.Asigna(fila, columna, v);
    return;
  }
  if (v.Type() == vb::VarType::Date || (PuedeSerFecha(texto) && vb::IsDate(vb::Variant(texto)))) {
    if (!campo.fechaSinHora && texto.contains(QLatin1Char(':'))) {
      h.Asigna(fila, columna, vb::FromDateValue(vb::CDate(v)).time().toString(QStringLiteral("HH:mm:ss")));
      h.FijaFormatoColumna(columna, kFormatoHora);
    } else {
      h.Asigna(fila, columna, FechaAnioPrimero(v));
      h.FijaFormatoColumna(columna, kFormatoFecha);
    }
    h.AjustaColumnas();
    return;
  }
  h.Asigna(fila, columna, texto.trimmed());
}

}  // namespace

VariablesExcel::VariablesExcel() = default;
VariablesExcel::~VariablesExcel() = default;

Estado& Estado::Actual() {
  static Estado estado;
  return estado;
}

void Estado::Reset() {
  mExcelApp.reset();
  mTituloExcel.clear();
  mSubtituloExcel.clear();
  mFilaExcel = 0;
  exportando = false;
  ultimoArchivo.clear();
}

QString CarpetaExportaciones() {
  const QString carpeta = shell::Services::Actual().folders().DataFolder() + QStringLiteral("exportaciones/");
  QDir().mkpath(carpeta);
  return carpeta;
}

bool GuardaLibro(office::Libro& libro, const QString& ruta) {
  QString error;
  if (libro.Guardar(ruta, &error)) return true;
  ui::Operador::Actual().MsgBox(QStringLiteral("La planilla no se guardo.") + QStringLiteral("\r\n") + error, ui::vbCritical,
                                QStringLiteral("Exportar a Excel"));
  return false;
}

QString MuestraLibro(office::Libro& libro) {
  const QString carpeta = CarpetaExportaciones();
  const QString base = QStringLiteral("Exportacion_") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
  QString ruta = carpeta + base + QStringLiteral(".xlsx");
  for (int i = 2; QFile::exists(ruta); ++i) ruta = carpeta + base + QStringLiteral("_%1.xlsx").arg(i);
  if (!GuardaLibro(libro, ruta)) return {};
  Estado::Actual().ultimoArchivo = ruta;
  // Nothing on the workstation opens the workbook: the operator is told where it is.
  if (!shell::Services::Actual().opener().Open(QUrl::fromLocalFile(ruta))) {
    ui::Operador::Actual().MsgBox(QStringLiteral("La planilla se guardo en ") + ruta + QStringLiteral("\r\n") +
                                      QStringLiteral("No hay en este equipo un programa que abra archivos .xlsx."),
                                  ui::vbInformation, QStringLiteral("Exportar a Excel"));
  }
  return ruta;
}

void CreaLibroExcel(std::int16_t& cantHojas) {
  if (cantHojas == 0) cantHojas = 2;
  Estado::Actual().mExcelApp = std::make_unique<office::Libro>(cantHojas);
}

void EscribeEncabezado(VariablesExcel& e, std::int16_t NCols, const std::vector<QString>& Titulos,
                       const std::vector<std::int32_t>& Anchos, const QString& fecha) {
  // No workbook: the spreadsheet steps fail as they would without the application.
  if (!e.mExcelApp) vb::Raise(91, QStringLiteral("FormateaEncabezado"));
  office::Hoja& h = e.mExcelApp->HojaActiva();
  auto destaca = [&](int fila, int columna) {
    office::Celda& c = h.Cells(fila, columna);
    c.formato.colorFuente = kRojo;
    c.formato.tamano = 16;
    c.formato.negrita = true;
  };
  int fila = 1;
  if (!e.mTituloExcel.isEmpty()) {
    h.Asigna(fila, 2, e.mTituloExcel);
    h.Cells(fila, NCols - 1).tipo = office::Celda::Tipo::Texto;
    h.Cells(fila, NCols - 1).texto = fecha;
    destaca(fila, 2);
    destaca(fila, NCols - 1);
    ++fila;
  }
  if (!e.mSubtituloExcel.isEmpty()) {
    h.Asigna(fila, 1, e.mSubtituloExcel);
    destaca(fila, 1);
    ++fila;
  }
  h.FijaTamanoFuente(11);
  const int ultimo = static_cast<int>(Titulos.size()) - 1;
  if (ultimo < 1) vb::Raise(1004, QStringLiteral("ModExportarExcel"));
  for (int i = 1; i <= ultimo; ++i) h.Cells(fila, i).formato.bordes = true;
  for (int i = 1; i <= NCols - 1; ++i) h.Cells(fila, i).formato.relleno = kAzul;
  for (int i = 1; i <= ultimo; ++i) {
    h.Cells(fila, i).formato.colorFuente = kBlanco;
    h.Cells(fila, i).formato.negrita = true;
  }
  for (int i = 1; i <= NCols - 1; ++i) {
    const QString t = i <= ultimo ? Titulos[static_cast<size_t>(i)] : QString();
    // A title is a text even when it reads as a number or a date.
    h.Cells(fila, i).tipo = t.isEmpty() ? office::Celda::Tipo::Vacia : office::Celda::Tipo::Texto;
    h.Cells(fila, i).texto = t;
  }
  for (int i = 1; i < static_cast<int>(Anchos.size()); ++i) h.FijaAnchoColumna(i, Anchos[static_cast<size_t>(i)] / 90.0);
  e.mFilaExcel = fila;
}

void FormateaEncabezado(std::int16_t NCols, const std::vector<QString>& Titulos, const std::vector<std::int32_t>& Anchos) {
  EscribeEncabezado(Estado::Actual(), NCols, Titulos, Anchos, ModGlobal::FechaServidor().toString(QStringLiteral("dd/MM")));
}

void ExportarGrillaExcel(const ListaExportable& Lista, bool Preview, bool SoloMarcados, std::int16_t ColFecha1,
                         std::int16_t ColFecha2, std::int16_t ColFecha3) {
  UnaExportacion una;
  if (!una.libre()) return;
  Estado& e = Estado::Actual();
  e.mTituloExcel.clear();
  e.mSubtituloExcel.clear();

  int n = 0;
  for (const ColumnaLista& c : Lista.ColumnHeaders)
    if (c.Width > 50) ++n;
  std::vector<QString> titulos(static_cast<size_t>(n + 2));
  std::vector<std::int32_t> anchos(static_cast<size_t>(n + 2), 0);
  for (const ColumnaLista& c : Lista.ColumnHeaders) {
    if (c.Width <= 50 || c.Position < 0 || c.Position > n + 1) continue;
    titulos[static_cast<size_t>(c.Position)] = c.Text;
    anchos[static_cast<size_t>(c.Position)] = static_cast<std::int32_t>(std::nearbyint(c.Width));
  }
  Paso([&] {
    std::int16_t hojas = 0;
    CreaLibroExcel(hojas);
  });
  Paso([&] { FormateaEncabezado(static_cast<std::int16_t>(n + 2), titulos, anchos); });
  for (const std::int16_t col : {ColFecha1, ColFecha2, ColFecha3}) {
    if (col >= 0) Paso([&] { FormatoColumnaYAjuste(col, kFormatoFecha); });
  }

  data::AvisoProgreso aviso(ModGlobal::Estado().CartelCompartido(), QStringLiteral("Exportando a Excel"), false);
  int fila = 1;
  for (const ItemLista& item : Lista.ListItems) {
    if (SoloMarcados && !item.Checked) continue;
    ++fila;
    const int filaHoja = fila + 1;
    ui::DoEvents();
    for (int c = 1; c <= static_cast<int>(Lista.ColumnHeaders.size()); ++c) {
      ui::DoEvents();
      const ColumnaLista& cabecera = Lista.ColumnHeaders[static_cast<size_t>(c - 1)];
      const QString t = c > 1 && c - 2 < item.SubItems.size() ? item.SubItems[c - 2] : QString();
      if (c > 1) {
        bool cancelado = false;
        aviso.Mostrar(cancelado, QStringLiteral("Exportando a Excel"), QStringLiteral("Espere Por Favor"), t.trimmed());
      }
      if (c == 1) {
        if (item.Width > 50) Paso([&] { Activa().Asigna(filaHoja, cabecera.Position, item.Text.trimmed()); });
        continue;
      }
      if (cabecera.Width <= 50) continue;
      Paso([&] {
        office::Hoja& h = Activa();
        // A price with the VAT mark is a number too: the cell holds the amount and shows the
        // mark through its number format.
        if (const QString importe = SinMarcaConIva(t); !importe.isEmpty() && util::EsNumero(importe)) {
          h.Cells(filaHoja, cabecera.Position).formato.numero = kFormatoImporteConIva;
          h.Asigna(filaHoja, cabecera.Position, importe);
        } else if (util::TextoAImporte(t) > vb::Currency()) {
          h.Cells(filaHoja, cabecera.Position).formato.numero = kFormatoImporte;
          h.Asigna(filaHoja, cabecera.Position, t.trimmed());
        } else if (vb::IsDate(vb::Variant(t)) && BarraDeFecha(t)) {
          h.Asigna(filaHoja, cabecera.Position, FechaAnioPrimero(vb::Variant(t)));
          FormatoColumnaYAjuste(cabecera.Position, kFormatoFecha);
        } else {
          h.Asigna(filaHoja, cabecera.Position, t.trimmed());
        }
      });
    }
  }
  aviso.Cerrar();
  if (e.mExcelApp) {
    if (Preview) e.mExcelApp->HojaActiva().FijaHorizontal(true);
    MuestraLibro(*e.mExcelApp);
  }
}

QString LetraColumnaExcel(std::int16_t indice) {
  const QStringList letras = QStringLiteral(
                                 "A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T,U,V,W,X,Y,Z,AA,AB,AC,AD,AE,AF,AG,AH,AI,AJ,AK,AL,"
                                 "AM,AN,AO,AP,AQ,AR,AS,AT,AU,AV,AW,AX,AY,AZ")
                                 .split(QLatin1Char(','));
  if (indice < 0) vb::Raise(9, QStringLiteral("LetraColumnaExcel"));
  return indice < letras.size() ? letras[indice] : QString();
}

void EscribeCampoRecordset(office::Hoja& h, int fila, int columna, const ado::Field& campo, Qt::CaseSensitivity nombres) {
  EscribeValor(h, fila, columna, campo.Value(), ColumnaDe(campo, nombres));
}

void EscribeTotales(office::Hoja& h, const QString& CamposTotaliza, const std::vector<QString>& Titulos, int primera, int ultima,
                    Qt::CaseSensitivity nombres) {
  const QStringList lista = CamposTotaliza.isEmpty() ? QStringList() : CamposTotaliza.split(QLatin1Char(','));
  for (const QString& nombre : lista) {
    for (int c = 1; c < static_cast<int>(Titulos.size()); ++c) {
      if (Titulos[static_cast<size_t>(c)].compare(nombre, nombres) != 0) continue;
      Paso([&] {
        const QString letra = LetraColumnaExcel(static_cast<std::int16_t>(c - 1));
        h.Cells(ultima + 1, c).formato.negrita = true;
        h.AsignaFormula(ultima + 1, c, QStringLiteral("=SUM(%1%2:%1%3)").arg(letra).arg(primera).arg(ultima));
      });
    }
  }
}

bool AbreExportacion(VariablesExcel& v, const QString& sql, const QString& ElTitulo, const QString& ElTitulo1,
                     const QString& ElNombre, ado::Recordset& rs, CamposExportados& c, Qt::CaseSensitivity nombres) {
  v.mTituloExcel = ElTitulo;
  v.mSubtituloExcel = ElTitulo1;
  // The records are read as the export reaches them: a query of a million rows takes no more
  // memory than one of ten.
  rs.SetRowsOnDemand(true);
  ModGlobal::Estado().DbDllPrincipal().AbrirRecordset(sql, rs, nullptr, 0, 1, -1, true);
  if (rs.State() == 0) return false;
  if (rs.Bof()) {
    // Nothing to export: a file of that name goes. Otherwise an earlier file stays until a whole
    // new workbook takes its place (office::Libro::Guardar), so that a failed export keeps it.
    if (ModGlobal::ExisteArchivo(ElNombre)) QFile::remove(QString(ElNombre).remove(QLatin1Char('"')));
    return false;
  }
  v.mFilaExcel = 1;
  for (int i = 0; i < rs.Fields().Count(); ++i) {
    const ado::Field f = rs.Fields(i);
    if (f.Name().compare(QLatin1String("ID"), nombres) == 0) continue;
    c.campos.push_back(i);
    c.titulos.push_back(f.Name());
    c.anchos.push_back(std::max(500, f.DefinedSize()));
  }
  return true;
}

void ExportarExcelPorRS(QString& SentenciaSQL, bool Preview, QString& ElTitulo, QString& ElTitulo1, QString& ElNombre,
                        const DibujoPorcentaje& PicMsg, std::int16_t cantHojas, const QString& CamposTotaliza) {
  (void)cantHojas;  // accepted; the workbook always gets two sheets
  UnaExportacion una;
  if (!una.libre()) return;
  Estado& e = Estado::Actual();
  // The server's date of the title line, read before the records hold the connection.
  const QString fecha = ElTitulo.isEmpty() ? QString() : ModGlobal::FechaServidor().toString(QStringLiteral("dd/MM"));
  ado::Recordset rs;
  CamposExportados exportados;
  if (!AbreExportacion(e, SentenciaSQL, ElTitulo, ElTitulo1, ElNombre, rs, exportados)) return;
  const std::vector<int>& campos = exportados.campos;
  const std::vector<QString>& titulos = exportados.titulos;
  const std::vector<std::int32_t>& anchos = exportados.anchos;
  const int n = static_cast<int>(campos.size());
  // The type and name of each field written, told once.
  std::vector<ColumnaCampo> columnas;
  columnas.reserve(campos.size());
  for (const int i : campos) columnas.push_back(ColumnaDe(rs.Fields(i), Qt::CaseSensitive));
  Paso([&] {
    std::int16_t hojas = 0;
    CreaLibroExcel(hojas);
  });
  Paso([&] { EscribeEncabezado(e, static_cast<std::int16_t>(n + 1), titulos, anchos, fecha); });

  std::optional<data::AvisoProgreso> aviso;
  if (!PicMsg) {
    ui::DoEvents();
    aviso.emplace(ModGlobal::Estado().CartelCompartido(), QStringLiteral("Exportando a Excel"), true);
    ui::DoEvents();
  }
  int fila = static_cast<int>(e.mFilaExcel);
  const int total = rs.RecordCount();
  // The count shown moves on (and the pending events, the cancel button's among them, are served)
  // at most every kPasoAviso ms: repainting the notice and polling the window system for every
  // record cost more than writing the record. The notice is still asked about a cancel at every
  // record, so a cancel stops the export before the next one.
  constexpr qint64 kPasoAviso = 50;
  QElapsedTimer reloj;
  bool mueve = true;
  auto progreso = [&]() -> bool {
    if (!PicMsg) {
      bool cancelado = false;
      aviso->Mostrar(cancelado, QStringLiteral("Exportando a Excel"), QStringLiteral("Espere Por Favor"),
                     mueve ? std::optional<QString>(QStringLiteral("%1 de %2").arg(fila).arg(total)) : std::nullopt);
      return !cancelado;
    }
    if (!mueve) return true;
    const int pos = rs.AbsolutePosition();
    PicMsg(total > 0 ? pos * 100.0 / total : 0,
           ElTitulo + QStringLiteral(" Leidos: ") + QString::number(pos) + QStringLiteral(" DE ") + QString::number(total) +
               QStringLiteral(" Avance: "));
    return true;
  };
  bool cancelado = false;
  while (!cancelado && !rs.Eof()) {
    mueve = !reloj.isValid() || reloj.elapsed() >= kPasoAviso;
    if (mueve) {
      reloj.start();
      ui::DoEvents();
    }
    if (!progreso()) {
      cancelado = true;
      break;
    }
    const int destino = fila + 1;
    const int relleno = destino % 2 == 1 ? kGris : 0;
    for (int k = 0; k < n; ++k) {
      const int columna = k + 1;
      Paso([&] {
        office::Hoja& h = Activa();
        EscribeValor(h, destino, columna, rs.Fields(campos[static_cast<size_t>(k)]).Value(), columnas[static_cast<size_t>(k)]);
        h.Cells(destino, columna).formato.relleno = relleno;
      });
    }
    if (!progreso()) {
      cancelado = true;
      break;
    }
    if (cancelado) break;
    ++fila;
    rs.MoveNext();
  }

  if (!cancelado && e.mExcelApp)
    EscribeTotales(e.mExcelApp->HojaActiva(), CamposTotaliza, titulos, static_cast<int>(e.mFilaExcel) + 1, fila);

  if (aviso) aviso->Cerrar();
  rs.Close();
  if (!e.mExcelApp) return;
  if (Preview) {
    MuestraLibro(*e.mExcelApp);
  } else if (!ElNombre.isEmpty()) {
    const QString ruta = QString(ElNombre).remove(QLatin1Char('"'));
    if (GuardaLibro(*e.mExcelApp, ruta)) e.ultimoArchivo = ruta;
  } else {
    MuestraLibro(*e.mExcelApp);
  }
}

}  // namespace ModExportarExcel
