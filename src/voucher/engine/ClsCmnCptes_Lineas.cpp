// The lines of a voucher: the count against the printed form, the item counts, the details of
// the current row in the status bar and the control totals.
#include "common/format/ListasGrillas.h"
#include "common/sql/EstadoComun.h"
#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/MotorInterno.h"

namespace voucher {

using util::ConversorValores::ValorDoble;
using util::ConversorValores::ValorMoneda;

namespace {

// The group totals of TotalizadorControl are kept as text in this form and read back with
// ValorDoble before the next quantity is added, so what this writes must stay readable by
// ValorDoble.
QString Numero(double valor) { return vb::CStr(vb::Variant(valor)); }

}  // namespace

// Tells whether Agragarle more lines still fit on the printed form. CantLineas is both input and
// output: it holds the limit, and zero means no limit. The result starts false, so a run that ends
// before the comparison answers that the lines do not fit.
bool ClsCmnCptes::ValidaCantidadLineasCpte(const QString& TC, const QString& Letra, const ui::FlexGrid* MSFlexGrid1,
                                           const ui::FlexGrid* MSFlexGrid2, const ui::FlexGrid* MSFlexGrid3,
                                           std::int16_t& CantLineas, std::int16_t& CantLineasUsadas,
                                           std::int32_t Agragarle, bool LineasAnteriores) {
  // An electronic voucher has no line limit. CantLineas goes to zero to say so, and
  // CantLineasUsadas keeps whatever the caller had in it.
  if (esElectronica) {
    CantLineas = 0;
    return true;
  }
  bool resultado = false;
  data::CorrerPasos(
      {
          [&] {
            // The limit the caller passes in CantLineas stands and the table is not read, so with
            // LineasAnteriores set the argument must already hold a meaningful value.
            if (LineasAnteriores) return true;
            data::DB_Dll& db = Db();
            ado::Recordset rs;
            // Just the first row is read, so when a type and letter have several rows the lowest
            // ID sets the limit. No row at all gives zero, which the next step takes as no limit.
            const bool hay = interno::AbreConFilas(QStringLiteral("SELECT CANTLINEAS FROM TA_CONFIG_IMP_CPTE WHERE TC=") +
                                                       db.SQLValue(vb::Variant(TC)) + QStringLiteral(" AND LETRA=") +
                                                       db.SQLValue(vb::Variant(Letra)) + QStringLiteral(" ORDER BY ID"),
                                                   rs);
            // The recordset is closed on the failing path too, before the error goes on to the
            // handler of the steps.
            try {
              CantLineas = hay ? vb::CInt(vb::Variant(ValorMoneda(util::ConversorValores::ValorCampo(
                                     rs.Fields(QStringLiteral("CantLineas"))))))
                               : std::int16_t{0};
            } catch (...) {
              db.CierraRecordset(rs);
              throw;
            }
            db.CierraRecordset(rs);
            return true;
          },
          [&] {
            // Returning false ends the steps here with the result already true. The lines are not
            // counted in this case, so CantLineasUsadas is left as it came.
            if (CantLineas == 0) {
              resultado = true;
              return false;
            }
            return true;
          },
          [&] {
            // The counter is a reference to the caller's variable and the loop adds to it, so it
            // has to start from zero.
            CantLineasUsadas = 0;
            for (const ui::FlexGrid* g : {MSFlexGrid1, MSFlexGrid2, MSFlexGrid3}) {
              CantLineasUsadas = static_cast<std::int16_t>(CantLineasUsadas + CuentaLineas(g));
            }
            return true;
          },
          [&] {
            // The limit itself is still allowed: with a limit of 20 and 18 lines used, adding 2
            // gives 20 and fits, while adding 3 gives 21 and does not.
            resultado = CantLineasUsadas + Agragarle <= CantLineas;
            return true;
          },
      },
      ManejadorDb(QStringLiteral("ValidaCantidadLineasCpte")));
  return resultado;
}

// Counts the lines of the three grids into separate counters and returns their sum, and adds up
// the article quantities. With 2 tasks, 3 articles of 1.5, 2 and 0.5 units and 1 concept, it
// returns 6 and TotUnidades is 4.
std::int32_t ClsCmnCptes::CuentaItems(const ui::FlexGrid* MSFlexGrid1, const ui::FlexGrid* MSFlexGrid2,
                                      const ui::FlexGrid* MSFlexGrid3, std::int32_t& CantTareas,
                                      std::int32_t& CantArticulos, std::int32_t& CantOtrosConceptos,
                                      double& TotUnidades) {
  CantTareas = 0;
  CantArticulos = 0;
  CantOtrosConceptos = 0;
  TotUnidades = 0;
  // The units are added as Currency and turned into a double once at the end, so decimal
  // quantities do not gather binary rounding on the way: 0.1 plus 0.2 is summed as 0.3.
  vb::Currency unidades;
  const data::FinPasos fin = data::CorrerPasos(
      {
          [&] {
            CantTareas = CuentaLineas(MSFlexGrid1);
            return true;
          },
          [&] {
            // Count and sum start again inside the step, so running it from its beginning a second
            // time does not count the same lines twice.
            CantArticulos = 0;
            unidades = vb::Currency();
            if (MSFlexGrid2) {
              for (int fila = 1; fila < MSFlexGrid2->Rows(); ++fila) {
                if (!EsLinea(*MSFlexGrid2, fila)) continue;
                ++CantArticulos;
                unidades += ValorMoneda(MSFlexGrid2->TextMatrix(fila, ColArticulos::Cantidad));
              }
            }
            TotUnidades = unidades.ToDouble();
            return true;
          },
          [&] {
            CantOtrosConceptos = CuentaLineas(MSFlexGrid3);
            return true;
          },
      },
      ManejadorDb(QStringLiteral("CuentaItems&")));
  // An abandoned run returns zero, the same as a voucher without lines, although the counters may
  // already hold what the finished steps counted.
  if (fin == data::FinPasos::Abandonados) return 0;
  return CantTareas + CantArticulos + CantOtrosConceptos;
}

void ClsCmnCptes::MuestraDetalle(const QString& Detalle, BarraEstado& StatB, std::int32_t Columna) {
  StatB.SetPanelText(Columna, Detalle);
}

// Joins the trimmed code and description of the grid's current row, so cells " A1 " and "Repair "
// show as "A1 - Repair", always in panel 4.
void ClsCmnCptes::MuestraDetalleTareas(const ui::FlexGrid& MSFlexGrid1, BarraEstado& StatB) {
  const int fila = MSFlexGrid1.Row();
  MuestraDetalle(vb::Trim(MSFlexGrid1.TextMatrix(fila, ColTareas::Codigo)) + QStringLiteral(" - ") +
                     vb::Trim(MSFlexGrid1.TextMatrix(fila, ColTareas::Descripcion)),
                 StatB, 4);
}

// Columna places the detail text alone. The stock figure goes to the panel found by its key,
// wherever that panel stands in the bar.
void ClsCmnCptes::MuestraDetalleArticulos(const ui::FlexGrid& MSFlexGrid2, BarraEstado& StatB, std::int32_t Columna) {
  // Each step goes on after a failure: without a "Stock" panel only the detail is shown.
  const int fila = MSFlexGrid2.Row();
  data::IgnoraErrores([&] {
    MuestraDetalle(vb::Trim(MSFlexGrid2.TextMatrix(fila, ColArticulos::Codigo)) + QStringLiteral(" - ") +
                       vb::Trim(MSFlexGrid2.TextMatrix(fila, ColArticulos::Descripcion)),
                   StatB, Columna);
  });
  data::IgnoraErrores([&] {
    // Panels are numbered from 1, so the bound is inclusive. The search stops at the first panel
    // with the key.
    for (int panel = 1; panel <= StatB.Count(); ++panel) {
      if (!vb::Igual(StatB.PanelKey(panel), QStringLiteral("Stock"))) continue;
      StatB.SetPanelText(panel, QStringLiteral("Stock: ") +
                                    Numero(ValorDoble(MSFlexGrid2.TextMatrix(fila, ColArticulos::AuxStockDisponible))));
      break;
    }
  });
}

void ClsCmnCptes::MuestraDetalleOtrosConceptos(const ui::FlexGrid& MSFlexGrid3, BarraEstado& StatB) {
  MuestraDetalle(vb::Trim(MSFlexGrid3.TextMatrix(MSFlexGrid3.Row(), ColConceptos::Detalle)), StatB, 4);
}

// Fills the control grid from top to bottom by writing to its last row, then closing that row,
// which paints it and opens an empty one below. Each step therefore relies on finding an empty
// last row. When both breakdown flags are set, the rubro wins.
void ClsCmnCptes::TotalizadorControl(const ui::FlexGrid* MSFlexGrid1, const ui::FlexGrid* MSFlexGrid2,
                                     const ui::FlexGrid* MSFlexGrid3, ui::FlexGrid& MSFlexGrid4, const Pestanas& SSTab1,
                                     bool AbiertoPorRubro, bool AbiertoPorTipo) {
  namespace C = ColControl;
  ui::FlexGrid& g4 = MSFlexGrid4;
  // This is a function and not a stored number because cierra lengthens the grid, and a saved row
  // index would then point at a row already closed.
  const auto R = [&] { return g4.Rows() - 1; };
  // Painting comes before adding the row. The other way round, the colour would fall on the new
  // empty row and not on the one just written.
  const auto cierra = [&](ui::OleColor color) {
    PintarFila(R(), g4, color);
    g4.SetRows(g4.Rows() + 1);
  };
  // The groups live in shared state and not in a local list, so they remain there after the
  // return. When the articles step leaves early, the groups of an earlier totalling stay as they
  // were.
  QList<ModGlobal::GrupoTotalizador>& grupos = ModGlobal::EstadoComun::Actual().GruposTotalizador;

  data::CorrerPasos(
      {
          // The title row and one empty row (a row kept from the last totalling is emptied).
          [&] {
            g4.SetRows(2);
            for (int c = 0; c < g4.Cols(); ++c) g4.SetTextMatrix(1, c, QString());
            return true;
          },
          // Tasks: lines and the time, hours and minutes summed apart.
          [&] {
            if (!SSTab1.TabVisible(0) || !MSFlexGrid1) return true;
            std::int32_t horas = 0, minutos = 0, lineas = 0;
            std::int32_t h = 0, m = 0;
            for (int fila = 1; fila < MSFlexGrid1->Rows(); ++fila) {
              if (!EsLinea(*MSFlexGrid1, fila)) continue;
              const vb::Variant enMinutos = ModGlobal::HorasAMinutos(MSFlexGrid1->TextMatrix(fila, ColTareas::Cantidad),
                                                                     QStringLiteral("HHHH"), QStringLiteral("MM"), 1);
              ModGlobal::FmtHoras(enMinutos, h, m, 0);
              horas += h;
              minutos += m;
              ++lineas;
            }
            g4.SetTextMatrix(R(), C::Descripcion, SSTab1.TabCaption(0));
            g4.SetTextMatrix(R(), C::CantidadItems, QString::number(lineas));
            g4.SetTextMatrix(R(), C::Cantidad, QString::number(horas) + QStringLiteral(":") + QString::number(minutos));
            cierra(kColorSeccion);
            return true;
          },
          // Articles: lines and quantity, then the breakdown by rubro or article type.
          [&] {
            if (!SSTab1.TabVisible(1) || !MSFlexGrid2) return true;
            // The list starts over with one blank group, which the breakdown below writes as a row
            // of its own when there are article lines.
            grupos = {ModGlobal::GrupoTotalizador{}};
            // Without a breakdown flag the lines are grouped by article code and no table is set,
            // so the description stays empty and a row reads "A1-".
            int columna = ColArticulos::Codigo;
            QString tabla, clave;
            if (AbiertoPorRubro) {
              columna = ColArticulos::AuxRubroArticulo;
              tabla = QStringLiteral("V_ta_Rubros");
              clave = QStringLiteral("IdRubro");
            } else if (AbiertoPorTipo) {
              columna = ColArticulos::AuxTipoArticulo;
              tabla = QStringLiteral("V_ta_TipoArticulo");
              clave = QStringLiteral("IdTipo");
            }
            double cantidad = 0;
            std::int32_t lineas = 0;
            for (int fila = 1; fila < MSFlexGrid2->Rows(); ++fila) {
              if (!EsLinea(*MSFlexGrid2, fila)) continue;
              const QString grupo = vb::Trim(MSFlexGrid2->TextMatrix(fila, columna));
              const double q = ValorDoble(MSFlexGrid2->TextMatrix(fila, ColArticulos::Cantidad));
              const int i = ModGlobal::IndiceGrupoTotalizador(grupos, grupo);
              // A group seen for the first time enters with the line's quantity, and later lines
              // add to it: 2 and then 3 for the same group leave "5".
              if (i < 0) {
                grupos.append(ModGlobal::GrupoTotalizador{grupo, Numero(q)});
              } else {
                grupos[i].cantidad = Numero(ValorDoble(grupos[i].cantidad) + q);
              }
              cantidad += q;
              ++lineas;
            }
            g4.SetTextMatrix(R(), C::Descripcion, SSTab1.TabCaption(1));
            g4.SetTextMatrix(R(), C::CantidadItems, QString::number(lineas));
            g4.SetTextMatrix(R(), C::Cantidad, Numero(cantidad));
            cierra(kColorSeccion);
            // With no lines the section row still shows its zeros, but the breakdown is skipped,
            // which also keeps the blank starting group out of the grid.
            if (lineas == 0) return true;
            data::DB_Dll& db = Db();
            for (const ModGlobal::GrupoTotalizador& grupo : grupos) {
              QString descripcion;
              if (!tabla.isEmpty()) {
                // The cleaned text serves just the lookup; the row shows the group as it was read
                // from the grid.
                const QString buscado =
                    vb::Trim(util::ConversorValores::QuitaCaracteres(grupo.grupo, vb::Chr(255), vb::Chr(0)));
                descripcion = util::TextoCampo(db.DatosTabla(tabla, buscado, QStringLiteral("Descripcion"), clave,
                                                             vb::Variant(8), QString(), true, false));
              }
              g4.SetTextMatrix(R(), C::Descripcion, grupo.grupo + QStringLiteral("-") + descripcion);
              g4.SetTextMatrix(R(), C::Cantidad, grupo.cantidad);
              cierra(kColorApertura);
            }
            return true;
          },
          // Other concepts: lines.
          [&] {
            if (!SSTab1.TabVisible(2)) return true;
            g4.SetTextMatrix(R(), C::Descripcion, SSTab1.TabCaption(2));
            g4.SetTextMatrix(R(), C::CantidadItems, QString::number(CuentaLineas(MSFlexGrid3)));
            cierra(kColorSeccion);
            return true;
          },
          [&] {
            // The row left open by the last cierra becomes the closing band. When no section was
            // written, this is row 1, the one emptied in the first step.
            PintarFila(R(), g4, kColorCierre);
            return true;
          },
      },
      ManejadorDb(QStringLiteral("TotalizadorControl")));
}

}  // namespace voucher
