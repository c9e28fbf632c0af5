// The voucher engine object: creation and its settings, and the small grid operations.
#include "voucher/engine/ClsCmnCptes.h"

#include "data/DB_Dll.h"
#include "data/SesionDatos.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "voucher/engine/MotorInterno.h"

namespace voucher {

using vb::Igual;

namespace interno {

// True leaves rs open on its first row, ready to read. False covers both a recordset that did not
// open and one without rows; State is tested first so that Eof is not asked of a closed one.
bool AbreConFilas(const QString& sql, ado::Recordset& rs) {
  QString texto = sql;
  Db().AbrirRecordset(texto, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
  return rs.State() != ado::adStateClosed && !rs.Eof();
}

// Read from the current session at each call, not kept; ActualizaBuchon writes it as SYSTEMUSER
// and at the start of Proceso.
QString Ejecutable() { return data::SesionDatos::Actual().NombreEjecutable; }

}  // namespace interno

ClsCmnCptes::ClsCmnCptes() {
  piva_ = util::ConversorValores::ValorMoneda(Cfg(QStringLiteral("PIVA"))).ToDouble();
  pivaRec_ = util::ConversorValores::ValorMoneda(Cfg(QStringLiteral("PIVARec"))).ToDouble();
  asientosXStock_ = CfgSi(QStringLiteral("AsientosXStock"));
  entregadoMostrador_ = CfgSi(QStringLiteral("entregado_mostrador"));
  // Val turns a missing or non-numeric text into 0 and CInt rounds, so "" and "0.4" both end as
  // 100 below, while "60" stays 60.
  const std::int16_t largo = vb::CInt(vb::Variant(vb::Val(Cfg(QStringLiteral("LenDescripcion")))));
  gLenDesc = largo == 0 ? std::int16_t{100} : largo;
}

ClsCmnCptes::~ClsCmnCptes() = default;

// Says nothing of the title row: row 0 with a code passes too, so callers start at row 1 or take
// it off.
bool EsLinea(const ui::FlexGrid& grid, int fila) { return !vb::Trim(grid.TextMatrix(fila, 0)).isEmpty(); }

// Uses the grid's own count instead of walking the rows: with a code in the title row and 5 rows
// in use, 5 - 1 = 4 lines.
std::int32_t CuentaLineas(const ui::FlexGrid* grid) {
  if (!grid) return 0;
  // The grid keeps the count of its rows in use (the title row among them when it has a code).
  if (grid->Rows() > 0 && grid->Cols() > 0) return grid->FilasOcupadas() - (EsLinea(*grid, 0) ? 1 : 0);
  // Reached only by a grid without rows or without columns.
  std::int32_t n = 0;
  for (int fila = 1; fila < grid->Rows(); ++fila) {
    if (EsLinea(*grid, fila)) ++n;
  }
  return n;
}

void ClsCmnCptes::PintarFila(std::int32_t Fila, ui::FlexGrid& MsFlexGrid, ui::OleColor Color) {
  // The colour goes to the current cell, so the loop has to move the current column; its position
  // is kept here to be put back.
  const int columna = MsFlexGrid.Col();
  MsFlexGrid.SetRow(Fila);
  for (int c = 0; c < MsFlexGrid.Cols(); ++c) {
    MsFlexGrid.SetCol(c);
    MsFlexGrid.SetCellBackColor(Color);
  }
  MsFlexGrid.SetCol(columna);
}

// An empty idArt matches the first row whose column 0 is blank.
bool ClsCmnCptes::ExisteEnGrid(const ui::FlexGrid& MsFlexGrid, const QString& idArt) {
  const QString buscado = vb::Trim(idArt);
  for (int fila = 0; fila < MsFlexGrid.Rows(); ++fila) {
    if (vb::Igual(vb::Trim(MsFlexGrid.TextMatrix(fila, 0)), buscado)) return true;
  }
  return false;
}

void ClsCmnCptes::PintarColuma(std::int32_t Columna, ui::FlexGrid& MsFlexGrid, std::int32_t FilaDesde,
                               std::int32_t FilaHasta, ui::OleColor Color) {
  // Each step may fail on a row or column outside the grid: that cell stays unpainted and the
  // walk goes on, as the routine's "resume next" asks.
  int fila = 0;
  data::IgnoraErrores([&] { fila = MsFlexGrid.Row(); });
  // With 10 rows, -1 and -1 give rows 0 to 9, so the title row is painted too.
  const int desde = FilaDesde == -1 ? 0 : FilaDesde;
  const int hasta = FilaHasta == -1 ? MsFlexGrid.Rows() - 1 : FilaHasta;
  data::IgnoraErrores([&] { MsFlexGrid.SetCol(Columna); });
  for (int f = desde; f <= hasta; ++f) {
    // One guard per row: a failing SetRow also skips the colour, which would otherwise land on the
    // row painted before.
    data::IgnoraErrores([&] {
      MsFlexGrid.SetRow(f);
      MsFlexGrid.SetCellBackColor(Color);
    });
  }
  data::IgnoraErrores([&] { MsFlexGrid.SetRow(fila); });
}

namespace {

// Passing the row being edited as FilaIgnorar keeps it from matching itself. With codes A, B, a in
// rows 1 to 3, looking for "A" and ignoring row 1 finds row 3.
bool Repetido(const ui::FlexGrid& grid, const QString& codigo, std::int32_t FilaIgnorar, std::int32_t& FilaEncontrada) {
  const QString buscado = vb::Trim(codigo);
  for (int fila = 1; fila < grid.Rows(); ++fila) {
    if (fila == FilaIgnorar) continue;
    if (vb::Igual(vb::Trim(grid.TextMatrix(fila, 0)), buscado)) {
      FilaEncontrada = fila;
      return true;
    }
  }
  return false;
}

}  // namespace

bool ClsCmnCptes::TareaRepetida(const ui::FlexGrid& MSFlexGrid1, const QString& Tarea, std::int32_t FilaIgnorar,
                                std::int32_t& FilaEncontrada) {
  return Repetido(MSFlexGrid1, Tarea, FilaIgnorar, FilaEncontrada);
}

bool ClsCmnCptes::ArticuloRepetido(const ui::FlexGrid& MSFlexGrid2, const QString& Articulo, std::int32_t FilaIgnorar,
                                   std::int32_t& FilaEncontrada) {
  return Repetido(MSFlexGrid2, Articulo, FilaIgnorar, FilaEncontrada);
}

bool ClsCmnCptes::OtrosConceptosRepetidos(const ui::FlexGrid& MSFlexGrid3, const QString& OtroConcepto,
                                          std::int32_t FilaIgnorar, std::int32_t& FilaEncontrada) {
  return Repetido(MSFlexGrid3, OtroConcepto, FilaIgnorar, FilaEncontrada);
}

bool ClsCmnCptes::NumeroEsFraccion(const vb::Variant& Numero) {
  const double valor = util::ConversorValores::ValorDoble(util::TextoCampo(Numero));
  // CInt rounds halves to the even number: 2.5 becomes 2 and differs, so it is a fraction; 3 stays
  // 3 and is not.
  return valor != static_cast<double>(vb::CInt(vb::Variant(valor)));
}

}  // namespace voucher
