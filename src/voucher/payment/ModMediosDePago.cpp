/*
 * Lays out the payment grid from one table of titles and widths, and runs the two modal prompts
 * that fill in a payment row. Both jobs are written as lists of steps handed to data::CorrerPasos,
 * with voucher::ManejadorDb as the error handler. The prompts share one pattern: create the window
 * by its class name, hand the values in, show it, read them back, and unload it outside the steps.
 */
#include "voucher/payment/ModMediosDePago.h"

#include <algorithm>
#include <array>
#include <vector>

#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ui/MsgBox.h"
#include "voucher/engine/Acceso.h"
#include "voucher/payment/VentanasMediosPago.h"

namespace ModMediosDePago {

namespace {

// Widths are counts of sample letters, turned into grid units by the window's text measure, so
// they follow its font.
struct ColumnaMP {
  const char* titulo;
  int estrecha;  // capital letters X of the sample in a grid up to 8000 twips wide; 0 hidden
  int ancha;     // in a wider grid
};

// Indexed by ColMP: an entry's position is its column number, so a new column needs its entry at
// the same place as in the enumeration.
constexpr std::array<ColumnaMP, kColumnasMP> kColumnas{{
    {"Cpte", 6, 6},
    {"Descripcion", 23, 23},
    {"Cod.Bco.", 4, 6},
    {"Banco", 4, 16},
    {"Serie", 4, 4},
    {"Numero", 5, 8},
    {"Vencimiento", 7, 10},
    {"Importe", 14, 14},
    {"Clearing", 3, 6},
    {"SocioNro", 0, 0},
    {"CuponNro", 0, 0},
    {"Cuotas", 0, 0},
    {"Autorizacion/Bco.Destino", 21, 21},
    {"Observaciones", 0, 0},
    {"AuxCuentaOrigen", 0, 0},
    {"AuxMedioDePago", 0, 0},
    {"Moneda", 0, 0},
    {"Cotizacion", 0, 0},
}};

// The order in which the columns are set.
constexpr std::array<int, kColumnasMP> kOrdenColumnas{0, 1, 4, 5, 6, 7, 2, 3, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};

// The widest grid that still takes the narrow samples (twips).
constexpr int kAnchoGrillaEstrecha = 8000;

}  // namespace

// A column outside 0 to 17 gives an empty text instead of reading past the table.
QString TituloColumnaMP(int columna) {
  if (columna < 0 || columna >= kColumnasMP) return QString();
  return QString::fromLatin1(kColumnas[static_cast<size_t>(columna)].titulo);
}

// The grid must already have its final width, because the choice between narrow and wide samples
// is made once, here.
void InicializaGridsMP(ui::FlexGrid& grilla, const voucher::MedidaTexto& obj) {
  // A width that cannot be read leaves the wide samples.
  bool ancha = true;
  // These two steps come before the column steps, and the progress number computed below relies on
  // there being exactly two.
  std::vector<data::Paso> pasos{
      [&] {
        // A width of exactly 8000 still takes the narrow samples.
        ancha = grilla.Width() > kAnchoGrillaEstrecha;
        return true;
      },
      [&] {
        // Dropping to 0 rows first discards the old contents; the two rows set afterwards are the
        // titles and one empty data row.
        grilla.SetRows(0);
        grilla.SetCols(kColumnasMP);
        grilla.SetRows(2);
        grilla.SetFixedRows(1);
        grilla.SetFixedCols(0);
        return true;
      },
  };
  for (int c : kOrdenColumnas) {
    // The column number is captured by value because the step runs after the loop has ended; ancha
    // is captured by reference because the first step sets it only when the list runs.
    pasos.push_back([&grilla, &obj, &ancha, c] {
      const ColumnaMP& col = kColumnas[static_cast<size_t>(c)];
      grilla.SetColWidth(c, obj.w(ancha ? col.ancha : col.estrecha));
      grilla.SetTextMatrix(0, c, QString::fromLatin1(col.titulo));
      return true;
    });
  }
  pasos.push_back([&] {
    grilla.MoverA(1, 0);
    return true;
  });
  // The routine's name tells how far it got: 0 until the grid is sized, then one more for the
  // column count and for each column laid out.
  const int primeraColumna = 2;
  data::CorrerPasos(pasos, [primeraColumna](const data::ErrorCapturado& error, int paso) {
    // Step 2 is the first column and gives 1, step 19 is the last and gives 18; step 20, the
    // cursor move, would give 19 and is held at 18.
    const int progreso = paso < primeraColumna ? 0 : std::min(paso - primeraColumna + 1, static_cast<int>(kColumnasMP));
    return voucher::ManejadorDb(QStringLiteral("InicializaGridsMP NroErr% = ") + QString::number(progreso))(error, paso);
  });
}

void PideDatosTarjetaCredito(QString& pCodigoCta, QString& pDescripcionCta, QString& SocioNro, QString& CuponNro,
                             QString& Cuotas, QString& Autorizacion, QString& Observaciones) {
  std::shared_ptr<payment::VentanaDatosTarjeta> v;
  data::CorrerPasos(
      {
          [&] {
            // A window that cannot be created ends this step with false; the steps after it use v
            // without testing it.
            v = ui::CreaFormularioPorNombre<payment::VentanaDatosTarjeta>(payment::kClaseFrmDatosTarjeta);
            return v != nullptr;
          },
          [&] {
            v->pCodigoCta = pCodigoCta;
            v->pDescripcionCta = pDescripcionCta;
            v->SocioNro = SocioNro;
            v->CuponNro = CuponNro;
            v->Cuotas = Cuotas;
            v->Autorizacion = Autorizacion;
            v->Observaciones = Observaciones;
            return true;
          },
          [&] {
            v->Show(1);
            return true;
          },
          [&] {
            // The caller's texts are written only here, after Show, so a failure before this point
            // leaves them as they were.
            pCodigoCta = v->pCodigoCta;
            pDescripcionCta = v->pDescripcionCta;
            SocioNro = v->SocioNro;
            CuponNro = v->CuponNro;
            Cuotas = v->Cuotas;
            Autorizacion = v->Autorizacion;
            Observaciones = v->Observaciones;
            return true;
          },
      },
      voucher::ManejadorDb(QStringLiteral("PideDatosTarjetaCredito")));
  // Unloading stands outside the steps so that it also happens when one of them failed.
  if (v) data::IgnoraErrores([&] { v->Unload(); });  // the window is released either way
}

bool PideCotizacion(QString& Moneda, vb::Currency& Cotizacion, QString& Cantidad, QString& Importe, const QString& Fecha) {
  std::shared_ptr<payment::VentanaCotizacion> v;
  data::CorrerPasos(
      {
          [&] {
            v = ui::CreaFormularioPorNombre<payment::VentanaCotizacion>(payment::kClaseFrmCotiz);
            return v != nullptr;
          },
          [&] {
            // The rate is not handed in: Cotizacion is purely a result, read back after the window
            // has been shown.
            v->Cantidad = Cantidad;
            v->Importe = Importe;
            v->Moneda = Moneda;
            // The currency belongs to the payment row, so it is locked in the window even though
            // it is read back with the rest.
            v->MonedaBloqueada = true;
            v->Fecha = Fecha;
            return true;
          },
          [&] {
            v->Show(1);
            return true;
          },
          [&] {
            Cantidad = v->Cantidad;
            Cotizacion = v->Cotizacion;
            Importe = v->Importe;
            Moneda = v->Moneda;
            return true;
          },
      },
      voucher::ManejadorDb(QStringLiteral("PideCotizacion")));
  // The result rests on the window having been created, not on what the operator entered in it.
  if (!v) return false;
  data::IgnoraErrores([&] { v->Unload(); });  // the window is released either way
  return true;
}

}  // namespace ModMediosDePago
