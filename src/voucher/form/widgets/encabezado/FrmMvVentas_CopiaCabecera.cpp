// FrmMvVentas: the header of a source voucher copied into the voucher being entered
// (AsignaDatosEncabezadoCpte): the customer, the commercial conditions, the currency and the
// four cascaded discounts of a V_MV_CPTE row. Each step under the error routine: Retry runs it
// again, Ignore goes on with the next (a column the row lacks leaves its box untouched), any
// other answer keeps what was copied so far.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "data/Pasos.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/Empresa.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

namespace {

using vb::Igual;

}  // namespace

void FrmMvVentas::AsignaDatosEncabezadoCpte(ado::Recordset& Rs) {
  // A delivery note made from a work order keeps the header of an account of the "2" range.
  if (TXTFIELDS[0]->text().startsWith(QLatin1Char('2')) && lblTC->text().startsWith(QLatin1StringView("OT")) &&
      FNTC() == QLatin1String("RM")) {
    return;
  }
  const auto texto = [&](const char* columna) { return vb::Trim(maestros::Campo(Rs, QString::fromLatin1(columna))); };
  const auto nulo = [&](const char* columna) { return Rs.Fields(QString::fromLatin1(columna)).Value().IsNull(); };
  // Always copied.
  const auto siempre = [&](const char* columna, const char* dataField) -> data::Paso {
    return [=, this] {
      PoneCampo(QString::fromLatin1(dataField), texto(columna));
      return true;
    };
  };
  // Copied when the row holds a value; a null keeps the box.
  const auto siHay = [&](const char* columna, const char* dataField) -> data::Paso {
    return [=, this] {
      if (!nulo(columna)) PoneCampo(QString::fromLatin1(dataField), texto(columna));
      return true;
    };
  };
  // Name and address: the source's, unless the configuration asks for the customer master's
  // (which the branch validation has just loaded).
  const QString cambiar = vb::Trim(ModGlobal::Cfg(QStringLiteral("CambiarDatosClienteRM")));
  const bool copiaDatos = cambiar.isEmpty() || Igual(cambiar, "NO");
  const auto datoCliente = [&](const char* columna, const char* dataField) -> data::Paso {
    return [=, this] {
      if (copiaDatos) PoneCampo(QString::fromLatin1(dataField), texto(columna));
      return true;
    };
  };

  const std::vector<data::Paso> pasos = {
      siempre("Cuenta", "CUENTA"),
      [&] {
        PoneCampo(QStringLiteral("SUCURSALCUENTA"), texto("SucursalCuenta"));
        CampoValida(Campo(QStringLiteral("SUCURSALCUENTA")));
        return true;
      },
      datoCliente("Nombre", "NOMBRE"),
      datoCliente("Telefono", "TELEFONO"),
      datoCliente("Domicilio", "DOMICILIO"),
      datoCliente("Localidad", "LOCALIDAD"),
      datoCliente("CodigoPostal", "CODIGOPOSTAL"),
      datoCliente("idProvincia", "IDPROVINCIA"),
      siHay("CondicionIva", "CONDICIONIVA"),
      siHay("documentotipo", "DocumentoTipo"),
      siHay("DOCUMENTONUMERO", "DocumentoNumero"),
      siempre("NROCOMPROBANTEASOCIADO", "NroComprobanteAsociado"),
      siempre("solicitante", "solicitante"),
      siempre("comentarios", "CONCEPTO"),
      siempre("ClasePrecio", "CLASEPR"),
      [&] {
        if (nulo("IdDeposito")) return true;
        const QString deposito = texto("IdDeposito");
        PoneCampo(QStringLiteral("IdDeposito"), deposito);
        // A deposit of another business unit (or unknown) gives way to the user's own.
        if (!ModGlobal::UnidadNegocioDeposito(Inicio.UnegocioInicial, deposito)) {
          PoneCampo(QStringLiteral("IdDeposito"), vb::Trim(ModGlobal::DepositoUsuario(ModGlobal::Estado().UsuarioActual)));
        }
        return true;
      },
      siHay("IdMotivoCpraVta", "IdMotivoVta"),
      siHay("IDCOND_CPRA_VTA", "IdCond_Cpra_Vta"),
      siHay("IdVendedor", "IdVendedor"),
      siHay("idLista", "IdLista"),
      [&] {
        // The currency and its rate, unless the copy of a converted source disabled the list.
        if (ModGlobal::Estado().UsaMultiplesMonedas && MonedaHabilitada()) TomaMonedaOrigen(Rs);
        return true;
      },
      [&] {
        static const char* const kColumnas[] = {"PORCDESCUENTO1", "porcdescuento2", "porcdescuento3", "PORCDESCUENTO4"};
        for (int i = 0; i < 4; ++i) Comprobante.DescuentosCabecera[i] = util::TextoANumero(texto(kColumnas[i]));
        return true;
      },
  };
  data::CorrerPasos(pasos, ModGlobal::ManejadorError(QStringLiteral("AsignaDatosEncabezadoCpte")));
}

}  // namespace voucher
