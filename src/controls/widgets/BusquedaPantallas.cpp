#include "controls/widgets/BusquedaPantallas.h"

#include <QLabel>
#include <QLineEdit>

#include "controls/widgets/BusquedaCodigo.h"
#include "controls/widgets/Rt_BusquedaCodigoHost.h"
#include "data/DB_Dll.h"
#include "data/SesionDatos.h"
#include "platform/ui/widgets/Pantallas.h"

namespace controls {

namespace {

// A small host window: two labelled code fields and the control lying on the window.
struct Anfitrion {
  std::unique_ptr<QWidget> ventana;
  QLineEdit* campo = nullptr;
  BusquedaCodigo* busqueda = nullptr;
};

Anfitrion CreaAnfitrion(const QString& titulo, const QString& etiqueta, const QString& tag, const QString& texto) {
  Anfitrion a;
  a.ventana = std::make_unique<QWidget>();
  a.ventana->setWindowTitle(titulo);
  a.ventana->resize(420, 300);
  auto* lbl = new QLabel(etiqueta, a.ventana.get());
  lbl->setGeometry(10, 42, 70, 18);
  a.campo = new QLineEdit(a.ventana.get());
  a.campo->setGeometry(80, 40, 133, 20);
  a.campo->setProperty("Tag", tag);
  a.campo->setText(texto);
  auto* lbl2 = new QLabel(QStringLiteral("Observaciones"), a.ventana.get());
  lbl2->setGeometry(10, 72, 70, 18);
  auto* otro = new QLineEdit(a.ventana.get());
  otro->setGeometry(80, 70, 300, 20);
  a.busqueda = new BusquedaCodigo(a.ventana.get());
  a.busqueda->gConnString = data::SesionDatos::Actual().DbDllPrincipal().gConnString;
  a.busqueda->Usuario = data::SesionDatos::Actual().UsuarioActual;
  a.busqueda->Buscar = texto;
  a.ventana->show();
  a.campo->setFocus();
  Rt_BusquedaCodigo::MuestraBusqueda(*a.busqueda, *a.campo, 'T', QStringLiteral("0"));
  return a;
}

}  // namespace

void RegistraPantallasBusqueda(ui::Pantallas& pantallas) {
  pantallas.Registrar({QStringLiteral("BusquedaCodigo"),
                       QStringLiteral("El campo de búsqueda de códigos abierto sobre un campo de rubro"), [] {
                         return CreaAnfitrion(QStringLiteral("Búsqueda de códigos"), QStringLiteral("Rubro"),
                                              QStringLiteral("V_TA_Rubros"), QStringLiteral("ti"))
                             .ventana;
                       }});
  pantallas.Registrar({QStringLiteral("BusquedaCodigoCalendario"),
                       QStringLiteral("El calendario del campo de búsqueda sobre un campo de fecha"), [] {
                         return CreaAnfitrion(QStringLiteral("Búsqueda de códigos: fecha"), QStringLiteral("Fecha"),
                                              QStringLiteral("FECHA"), QStringLiteral("14/02/2027"))
                             .ventana;
                       }});
}

}  // namespace controls
