// DB_Dll: making sure of the connection, re-opening it, the lost-connection questions and the
// reconnect window's cycles of attempts.
#include "data/CadenaConexion.h"
#include "data/DB_Dll.h"
#include "data/ServiciosDatos.h"
#include "data/SesionDatos.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Conversion.h"

namespace data {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// Pause between two attempts of the reconnect window, in real time (the machine's clock, also
// where the clock in use stands still): a restarted server is given the time to come back.
constexpr int kPausaIntentoMs = 500;

}  // namespace

bool DB_Dll::AsegurarConexion() {
  bool resultado = false;
  int reconexiones = 0;
  const std::vector<Paso> pasos = {
      [&] {
        if (gCnn.State() != ado::adStateOpen) gCnn.Open(gConnString, QString(), QString(), -1);
        return true;
      },
      [&] {
        gOpenFlag = gCnn.State() == ado::adStateOpen;
        resultado = gOpenFlag;
        return true;
      },
  };
  CorrerPasos(pasos, [&](const ErrorCapturado& e, int) {
    return TrasFalloApertura(e, intentosConexion_, reconexiones, 3, QStringLiteral("AsegurarConexion"), false);
  });
  // The flag follows the connection also when the attempt failed.
  if (!resultado) gOpenFlag = false;
  return resultado;
}

Tras DB_Dll::TrasFalloApertura(const ErrorCapturado& e, short& contador, int& reconexiones, int maximo,
                                const QString& rutina, bool admiteIgnorar) {
  int respuesta = PreguntaReconexion(e.numero, contador, rutina);
  if (respuesta == 1 && ++reconexiones > maximo) respuesta = 0;
  switch (respuesta) {
    case 1:
      return Tras::Reintentar;
    case 2:
      ui::TerminarPrograma();
      return Tras::Salir;
    case 0: {
      if (SinMensajes) return Tras::Salir;
      const int a = util::MensajeErrorLib(ParaOperador(e.Lib(), rutina), kBotonesError, rutina);
      return TrasDeRespuesta(a, admiteIgnorar ? Tras::Seguir : Tras::Salir);
    }
    default:
      return Tras::Salir;
  }
}

bool DB_Dll::ReintentaConectar() {
  // Re-opening inside a transaction would run its remaining statements outside it, in
  // autocommit, and keep half of it: the transaction is ended by its own ROLLBACK first.
  if (gCnn.TransactionDepth() > 0) return false;
  gOpenFlag = false;
  QString cadena = gConnString;
  if (gCnn.State() != ado::adStateClosed) {
    try {
      gCnn.Close();
    } catch (const std::exception&) {
      // Closing a connection whose server is gone may fail; the opening below decides.
    }
  }
  try {
    if (cadena.isEmpty()) cadena = gCnn.ConnectionString();
    if (cadena.isEmpty()) return false;
    if (!TieneTiempoConexion(cadena)) cadena += QStringLiteral(";Connect Timeout=5");
    gCnn.SetConnectionTimeout(5);
    gCnn.SetCommandTimeout(10);
    gCnn.Open(cadena, QString(), QString(), -1);
    gOpenFlag = gCnn.State() == ado::adStateOpen;
  } catch (const std::exception&) {
    // The opening failed: the caller learns it from the false result and the flag.
    gOpenFlag = false;
  }
  return gOpenFlag;
}

bool DB_Dll::ReabrePerdida() {
  // Silent attempts first; then, while the operator answers Yes, again.
  constexpr int kIntentosPorRonda = 3;
  for (;;) {
    for (int i = 0; i < kIntentosPorRonda; ++i) {
      if (ReintentaConectar()) return true;
    }
    if (SinMensajes) return false;
    if (!PreguntaConexionPerdida()) {
      ui::TerminarPrograma();
      return false;
    }
  }
}

Tras DB_Dll::TrasConexionPerdida(int& cuenta, const std::function<Tras()>& comoOtroError) {
  // Inside a transaction the statement is never run again on another connection: it fails,
  // and so does every later one, until the caller's ROLLBACK.
  if (gCnn.TransactionDepth() > 0) return comoOtroError();
  // A statement that keeps losing the server after re-openings is let fail.
  constexpr int kMaxReejecuciones = 2;
  if (++cuenta > kMaxReejecuciones) return comoOtroError();
  return ReabrePerdida() ? Tras::Reintentar : Tras::Salir;
}

void DB_Dll::TerminaTransaccionPerdida() {
  if (gCnn.TransactionDepth() > 0 || !gCnn.TransactionLost()) return;
  // The call ended a transaction during which the server went away. A COMMIT that ended it
  // failed: nothing of the transaction was stored, and the operator is told so.
  const std::vector<ado::Error> errores(gCnn.Errors().begin(), gCnn.Errors().end());
  if (!errores.empty() && !SinMensajes) {
    const ado::Error& e = errores.front();
    ui::Operador::Actual().MsgBox(
        QStringLiteral("Se perdio la conexion con el servidor durante la transaccion: no se guardo nada de ella.") +
            kCRLF + ParaOperador(util::ErrorLib(e.Number(), e.Description(), e.Source(), e.NativeError()),
                                 QStringLiteral("EjecutaConsultaSQL"))
                        .descripcion,
        ui::vbCritical + ui::vbOKOnly, QStringLiteral("Aviso al operador!!!"));
  }
  // The transaction is over: the connection is re-opened now, the question asked if it must.
  ReabrePerdida();
  // The caller reads the outcome of its own statement, not of the re-openings.
  gCnn.Errors().Replace(errores);
}

int DB_Dll::PreguntaReconexion(int numero, short& contador, const QString& rutina) {
  if (numero != ado::adErrObjectClosed && numero != ado::adErrInvalidConnection && numero != ado::kErrUnspecified) {
    return 0;
  }
  // Inside a transaction no re-opening and no question: the caller's ROLLBACK comes first.
  if (gCnn.TransactionDepth() > 0) return 0;
  if (contador < 2) {
    ++contador;
    if (ReintentaConectar()) {
      contador = 0;
      return 1;
    }
  }
  if (SinMensajes) return 0;
  if (preguntaVisible_) return 0;

  const QString texto = QStringLiteral("SE PERDIO LA CONEXION CON EL SERVIDOR. (") +
                        SesionDatos::Actual().DbDllPrincipal().gServidor + QStringLiteral(") ") + kCRLF + kCRLF +
                        QStringLiteral("Queres que intentemos reconectar (Si) ") + kCRLF +
                        QStringLiteral("o cerrar la aplicacion (No)?");
  int respuesta = ui::vbNo;
  preguntaVisible_ = true;
  try {
    respuesta = ui::Operador::Actual().MsgBox(texto, ui::vbYesNo + ui::vbCritical,
                                             QStringLiteral("Conexion a la base de datos"));
  } catch (...) {
    preguntaVisible_ = false;
    throw;
  }
  preguntaVisible_ = false;

  if (respuesta != ui::vbYes) return 2;
  if (MuestraReconexion(10, rutina)) {
    contador = 0;
    return 1;
  }
  return 2;
}

bool DB_Dll::MuestraReconexion(short intentos, const QString& texto) {
  std::unique_ptr<VentanaReconexion> ventana;
  try {
    if (const FabricaVentanaReconexion& fabrica = ServiciosDatos::Actual().fabricaVentanaReconexion) ventana = fabrica();
  } catch (const std::exception&) {
    // A window that cannot be made leaves the reconnection without it: the attempts still run, unseen.
    ventana.reset();
  }

  // Every call of the window (and every wait) ignores its failure: the attempts to reconnect
  // are what counts, not what the window manages to show.
  bool resultado = false;
  int n = intentos;
  for (;;) {
    if (ventana) {
      IgnoraErrores([&] { ventana->LimpiarPedidos(); });
      IgnoraErrores([&] { ventana->PonerMensaje(QStringLiteral("Intentando reconectar con el servidor...") + kCRLF + texto); });
      IgnoraErrores([&] { ventana->PonerProgreso(0); });
      IgnoraErrores([&] { ventana->Refrescar(); });
      IgnoraErrores([&] { ventana->MostrarSinEsperar(); });
      IgnoraErrores([&] { ventana->Refrescar(); });
    }
    IgnoraErrores([] { ui::DoEvents(); });

    for (int i = 1; i <= n; ++i) {
      if (ventana) {
        if (ventana->PidioCancelar() || ventana->PidioReintentar()) break;
        const int progreso = static_cast<int>(vb::RoundHalfEven(i * 100.0 / n));
        IgnoraErrores([&] { ventana->PonerProgreso(progreso); });
        IgnoraErrores([&] { ventana->HabilitarReintentar(i == n); });
      }
      IgnoraErrores([] { ui::DoEvents(); });
      if (ReintentaConectar()) {
        resultado = true;
        break;
      }
      IgnoraErrores([] { vb::Clock::Sistema().Sleep(kPausaIntentoMs); });
      IgnoraErrores([] { ui::DoEvents(); });
    }

    if (!ventana) return resultado;
    if (ventana->PidioCancelar()) {
      IgnoraErrores([&] { ventana->Descargar(); });
      return resultado;
    }
    if (gOpenFlag) {
      IgnoraErrores([&] { ventana->Descargar(); });
      ventana.reset();
      return resultado;
    }
    IgnoraErrores([&] { ventana->PonerProgreso(0); });
    n = 10;
  }
}

bool DB_Dll::PreguntaConexionPerdida() {
  DB_Dll& principal = SesionDatos::Actual().DbDllPrincipal();
  const QString texto = kCRLF + kCRLF + kCRLF + QStringLiteral("Se perdio la conexion con la base de datos ") +
                        principal.gDBName + kCRLF + QStringLiteral(" Servidor ") + principal.gServidor + kCRLF + kCRLF +
                        QStringLiteral("Elija SI para reintentar conectarse") + kCRLF +
                        QStringLiteral("Elija NO para cerrar la aplicacion") + kCRLF + kCRLF + kCRLF;
  return ui::Operador::Actual().MsgBox(texto, ui::vbYesNo + ui::vbCritical, QStringLiteral("AVISO AL OPERADOR")) ==
         ui::vbYes;
}

}  // namespace data
