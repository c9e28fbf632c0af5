// The voucher's header data in its print rows: the header-observation row that opens them, the
// footer row that closes them, and the three texts written on every row once the sections are
// done (the amount in words, the header observation, the payment form of the business unit).
#include "common/sql/Sentencias.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "printing/printdata/FilasComprobante.h"
#include "printing/printdata/GeneraAuxiliarComprobantes.h"
#include "printing/printdata/ImporteEnLetras.h"
#include "session/Configuracion.h"

namespace printing {

namespace {

const QString kFiltroEncabezado = QStringLiteral(" AND Tipo_Obs = 'EN' ");
const QString kFiltroPie = QStringLiteral(" AND (Tipo_Obs = 'PP')");

// The header observation of the voucher: "." when it has none.
QString Encabezado(const DatosImpresion& d) {
  bool hay = false;
  const QString texto = ObservacionComprobante(d, kFiltroEncabezado, hay);
  return hay ? texto : QStringLiteral(".");
}

}  // namespace

void AgregaFilaObservacionEncabezado(DatosImpresion& d) {
  if (!d.IdTarea.isEmpty() || !d.Db) return;
  const QString texto = Encabezado(d);
  d.EncabezadoLeido = texto;
  AgregaFilaTexto(d, QStringLiteral("Encabezado"), texto);
}

void AgregaFilaPieDePagina(DatosImpresion& d) {
  if (!d.IdTarea.isEmpty() || !d.Db) return;
  bool hay = false;
  const QString texto = ObservacionComprobante(d, kFiltroPie, hay);
  if (!hay) return;
  AgregaFilaTexto(d, QStringLiteral("PieDePagina"), texto);
}

QString ImporteEnLetrasComprobante(const DatosImpresion& d) {
  QString letras;
  PasaPorAlto([&] {
    if (!d.Cabecera || !d.Db) return;
    ado::Recordset& c = *d.Cabecera;
    const QString importe = util::TextoCampo(c.Fields(QStringLiteral("Importe")).Value());
    if (util::TextoAImporte(util::TextoCampo(c.Fields(QStringLiteral("Moneda")).Value())) > vb::Currency(1)) {
      const QString moneda = util::TextoCampo(d.Db->DatosTabla(QStringLiteral("ta_monedas"),
                                                               util::RecortaTexto(d.Moneda, 4),
                                                               QStringLiteral("Descripcion"), QStringLiteral("Codigo")));
      letras = ModGlobal::ImporteEnLetras(importe, 0, moneda, QStringLiteral("Centavos"));
    } else {
      letras = ModGlobal::ImporteEnLetras(importe, 0, QStringLiteral("Pesos"), QStringLiteral("Centavos"));
    }
  });
  return letras;
}

void AgregaImporteEnLetrasEnFilas(DatosImpresion& d) {
  if (!d.Db) return;
  const QString literal = Literal(d, QStringLiteral(" ") + d.ImporteEnLetras);
  TextoEnFilas(d, QStringLiteral("IMPORTEENLETRAS"), literal,
               QStringLiteral("UPDATE AUX_MV_CPTE SET IMPORTEENLETRAS = ") + literal + CondicionFilas(d));
}

void AgregaEncabezadoEnFilas(DatosImpresion& d) {
  if (!d.IdTarea.isEmpty() || !d.Db) return;
  // Gathered, the rows take the observation the header row read in the same transaction.
  const QString texto = d.Agrupa && d.EncabezadoLeido ? *d.EncabezadoLeido : Encabezado(d);
  if (ModGlobal::TieneApostrofo(texto) && !d.Agrupa) {
    GrabaTextoEnFilas(d, QStringLiteral("SELECT * FROM AUX_MV_CPTE") + CondicionFilas(d), QStringLiteral("Encabezado"),
                      texto);
  } else {
    const QString literal = Literal(d, texto);
    TextoEnFilas(d, QStringLiteral("Encabezado"), literal,
                 QStringLiteral("UPDATE Aux_MV_Cpte SET Encabezado=") + literal + CondicionFilas(d));
  }
}

void AgregaFormaDePagoEnFilas(DatosImpresion& d) {
  if (!d.Db || !d.Cabecera) return;
  QString unidad;
  PasaPorAlto([&] { unidad = util::TextoCampo(d.Cabecera->Fields(QStringLiteral("UNegocio")).Value()); });
  if (unidad.isEmpty()) return;
  QString forma;
  PasaPorAlto([&] {
    forma = util::TextoAncho(vb::Trim(ModGlobal::CfgAux(QStringLiteral("FormaDePago_UN_") + vb::Trim(unidad))), 250);
  });
  if (forma.isEmpty()) return;
  const QString literal = Literal(d, forma);
  TextoEnFilas(d, QStringLiteral("FormaDePago"), literal,
               QStringLiteral("UPDATE Aux_MV_Cpte SET FormaDePago=") + literal + CondicionFilas(d));
}

}  // namespace printing
