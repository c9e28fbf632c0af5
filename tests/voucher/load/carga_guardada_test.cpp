// A saved load laid over the voucher being entered, with no window, on the demo company and both
// engines: the operator's confirmation, the archive picked in the open-file dialog (the archives of
// this database and program first, in the autosave's folder) and the window's part that lays it
// over the voucher, scripted; a failing reader is told to the operator.
#include <gmock/gmock.h>

#include "data/DB_Dll.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Error.h"
#include "voucher/form/servicios/ServiciosAutoguardado.h"
#include "voucher/load/VentanaCopiaCierre.h"

namespace {

// The window's part whose autosave reader fails on the file.
class VentanaLectorRoto : public qxtest::VentanaGuionada {
 public:
  using VentanaGuionada::VentanaGuionada;
  void RestauraCargaGuardada(const QString& ruta) override {
    (void)ruta;
    throw vb::VbError(75, QStringLiteral("Error de acceso a la ruta o el archivo"));
  }
};

class CargaGuardada : public qxtest::CargaSinVentana {
 protected:
  qxtest::VentanaCopiaCierre puerto{cpte};
  voucher::MotorCarga cargas{cpte, puerto};
};

TEST_P(CargaGuardada, TheChosenLoadIsLaidOverTheVoucherOnceTheOperatorConfirms) {
  ModGlobal::Estado().DbDllPrincipal().gDBName = QStringLiteral(" Demo Empresa ");
  const QString programa = ModGlobal::NombreEjecutable();
  const QString ruta = QStringLiteral("/tmp/puesto/tmp/20240115_Demo_Empresa_") + programa + QStringLiteral(".asv");
  struct Caso {
    const char* nombre;
    int respuesta;
    const char* archivo;  // nullptr: no dialog
    bool restaurada;
  } casos[] = {{"No", ui::vbNo, nullptr, false}, {"cancelled", ui::vbYes, "", false}, {"chosen", ui::vbYes, "x", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    puesto.operador.Limpiar();
    puerto.pasos.clear();
    puesto.operador.ResponderMsgBox(c.respuesta, QStringLiteral("carga guardada previamente"));
    if (c.archivo) puesto.operador.ResponderArchivo(*c.archivo ? ruta : QString());
    cargas.CargaGuardada();
    EXPECT_EQ(puesto.operador.Pendientes(), 0) << Mensajes();
    const auto& cajas = puesto.operador.Mostradas();
    ASSERT_EQ(cajas.size(), c.archivo ? 2u : 1u) << "no message after a cancel: " << Mensajes();
    EXPECT_EQ(cajas[0].prompt, QStringLiteral("Este proceso va a tomar una carga guardada previamente \r\ny la va a aplicar "
                                              "sobre el comprobante actual.\r\n\r\nDesea continuar?"));
    EXPECT_EQ(cajas[0].titulo, QStringLiteral("Recuperar carga guardada"));
    EXPECT_EQ(cajas[0].estilo, ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2);
    if (c.archivo) {
      EXPECT_EQ(cajas[1].tipo, ui::OperadorGuionado::Tipo::Abrir);
      EXPECT_EQ(cajas[1].filtro, QStringLiteral("Cargas de este sistema (") + programa + QStringLiteral(")|*Demo_Empresa_") +
                                     programa +
                                     QStringLiteral("*.asv|Todas las cargas (*.asv)|*.asv|Todos los archivos (*.*)|*.*"));
      EXPECT_EQ(cajas[1].indiceFiltro, 1);
      EXPECT_EQ(cajas[1].carpeta, voucher::ServiciosAutoguardado::Actual().CarpetaTemporal());
      EXPECT_EQ(cajas[1].titulo, QStringLiteral("Seleccionar carga guardada"));
      EXPECT_TRUE(cajas[1].predeterminado.isEmpty()) << "no file proposed";
    }
    EXPECT_EQ(puerto.pasos, c.restaurada ? QStringList{QStringLiteral("RestauraCargaGuardada=") + ruta} : QStringList());
  }
}

TEST_P(CargaGuardada, AFailingReaderIsToldAndLeavesTheVoucherAsItIs) {
  VentanaLectorRoto rota{cpte};
  puesto.operador.ResponderMsgBox(ui::vbYes).ResponderArchivo(QStringLiteral("/tmp/x.asv")).ResponderMsgBox(ui::vbOK);
  voucher::MotorCarga(cpte, rota).CargaGuardada();
  EXPECT_EQ(puesto.operador.Ultima().prompt,
            QStringLiteral("No se pudo seleccionar la carga guardada.\r\nDetalle: Error de acceso a la ruta o el archivo"));
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Recuperar carga"));
  EXPECT_EQ(puesto.operador.Ultima().icono, ui::vbExclamation);
}

INSTANTIATE_TEST_SUITE_P(Motores, CargaGuardada, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
