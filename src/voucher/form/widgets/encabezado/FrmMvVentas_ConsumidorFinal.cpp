// FrmMvVentas: a sale to a final consumer above the configured ceiling is saved only with the
// buyer identified in the header (name, address and a real document number); the data are asked
// through the occasional-customer dialog.
#include <QLineEdit>
#include <array>
#include <exception>

#include "platform/ui/Operador.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "voucher/form/servicios/ServiciosConsumidorFinal.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

namespace {

struct Correspondencia {
  const char* cabecera;
  const char* dialogo;
  const char* siVacio;  // nullptr: copied unchanged
};
// The header's boxes and the dialog's fields, in the order they are copied.
constexpr std::array<Correspondencia, 9> kCampos{{
    {"Nombre", "CONTACTO", "."},
    {"DOMICILIO", "CALLE", "."},
    {"LOCALIDAD", "LOCALIDAD", "."},
    {"CONDICIONIVA", "IVA", "1"},
    {"DOCUMENTOTIPO", "DOCUMENTOTIPO", "3"},
    {"DOCUMENTONUMERO", "NUMERO_DOCUMENTO", "99999999995"},
    {"CODIGOPOSTAL", "CPOSTAL", "1"},
    {"IDPROVINCIA", "PROVINCIA", "1"},
    {"SOLICITANTE", "MAIL", nullptr},
}};

// Document numbers that stand for no document.
bool EsDocumentoFicticio(const QString& numero) {
  for (const char* f : {"999999999", "99999999", "9999999", "999999", "111111111", "11111111", "1111111", "111111"}) {
    if (numero == QLatin1String(f)) return true;
  }
  return false;
}

// Runs a step of the ask; a step that fails is skipped.
template <class Paso>
void Intenta(Paso paso) {
  try {
    paso();
  } catch (const std::exception&) {  // a step of the ask that fails is skipped: the rest still copies the data
  }
}

}  // namespace

bool FrmMvVentas::MontoMaximoConsFinal() {
  vb::Currency tope = Inicio.TopeMPEfectivoCF;
  if (Inicio.TopeMPElectronicoCF > vb::Currency() && Inicio.TopeMPElectronicoCF < tope) tope = Inicio.TopeMPElectronicoCF;
  if (!(tope > vb::Currency())) return true;
  if (vb::Trim(TextoCampo(QStringLiteral("CONDICIONIVA"))) != QLatin1String("3")) return true;
  auto identificado = [&] {
    if (!(Totales().mTotal > tope)) return true;
    const QString documento = vb::Trim(TextoCampo(QStringLiteral("DOCUMENTONUMERO")));
    return documento.size() > 4 && !EsDocumentoFicticio(documento) &&
           vb::Trim(TextoCampo(QStringLiteral("DOMICILIO"))).size() > 4 &&
           vb::Trim(TextoCampo(QStringLiteral("Nombre"))).size() > 2;
  };
  ui::Operador& op = ui::Operador::Actual();
  while (!identificado()) {
    op.MsgBox(QStringLiteral("Debe informar los datos del cliente, nombre, domicilio y nro de Documento"),
              ui::vbInformation, QStringLiteral("Atencion"));
    const int respuesta = PideDatosConsumidorFinal();
    if (respuesta == ServiciosConsumidorFinal::Cancelado) return false;
    if (respuesta == ServiciosConsumidorFinal::NoDisponible) {
      op.MsgBox(QStringLiteral("No se pudo abrir la carga de los datos del cliente. El comprobante no se grabara."),
                ui::vbCritical, QStringLiteral("Atencion"));
      return false;
    }
  }
  return true;
}

int FrmMvVentas::PideDatosConsumidorFinal() {
  QMap<QString, QString> campos;
  for (const Correspondencia& c : kCampos) {
    Intenta([&] { campos.insert(QString::fromLatin1(c.dialogo), TextoCampo(QString::fromLatin1(c.cabecera))); });
  }
  ServiciosConsumidorFinal::Respuesta respuesta = ServiciosConsumidorFinal::NoDisponible;
  try {
    respuesta = ServiciosConsumidorFinal::Actual().FrmCliEventual(campos);
  } catch (const std::exception&) {  // a dialog that fails to open is one that cannot open: the save stops with a message
    respuesta = ServiciosConsumidorFinal::NoDisponible;
  }
  if (respuesta != ServiciosConsumidorFinal::Aceptado) return respuesta;
  Intenta([&] {
    const QString cuenta = ModGlobal::Cfg(QStringLiteral("CuentaConsunmidorFinal"));
    if (!vb::Trim(cuenta).isEmpty()) {
      PoneCampo(QStringLiteral("CUENTA"), cuenta);
      CampoValida(Campo(QStringLiteral("CUENTA")));
    }
  });
  for (const Correspondencia& c : kCampos) {
    Intenta([&] {
      const QString valor = campos.value(QString::fromLatin1(c.dialogo));
      PoneCampo(QString::fromLatin1(c.cabecera),
                valor.isEmpty() && c.siVacio ? QString::fromLatin1(c.siVacio) : valor);
    });
  }
  Intenta([&] { CampoValida(Campo(QStringLiteral("CONDICIONIVA"))); });
  return respuesta;
}

}  // namespace voucher
