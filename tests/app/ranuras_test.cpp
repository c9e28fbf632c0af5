// The program's slots and the one reset: every slot of the program is in the process list once it
// is made, and app::ReiniciaServicios takes away whatever was installed in each (the built-in one
// serves again) while the session stays in the slots it installs itself in. Every class of src/
// that answers "the one in use" (a static Actual()) is either such a slot or one of the few that
// keep their own lifetime, named below with the reason.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/lib/Servicios.h"
#include "common/forms/ServiciosFormularios.h"
#include "common/sql/EstadoComun.h"
#include "data/ServiciosDatos.h"
#include "data/SesionDatos.h"
#include "einvoice/Componentes.h"
#include "sending/EnvioCorreo.h"
#include "einvoice/ConexionARCA.h"
#include "einvoice/DatosExportacionARCA.h"
#include "einvoice/ModEstadoARCA.h"
#include "einvoice/ProgresoARCA.h"
#include "lookup/maestros/MotorConsulta.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Formularios.h"
#include "platform/util/Estado.h"
#include "platform/vb/Ranura.h"
#include "printing/reports/ImpresoraComandas.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "support/Puesto.h"
#include "support/Support.h"
#include "voucher/engine/ServiciosCarga.h"
#include "voucher/engine/ServiciosStock.h"
#include "voucher/engine/TotalesDialogo.h"
#include "voucher/engine/ast.h"
#include "voucher/form/ClienteCabecera.h"
#include "voucher/form/FiltroPedidos.h"
#include "voucher/form/servicios/ServiciosAdicionalesVenta.h"
#include "voucher/form/servicios/ServiciosArticulo.h"
#include "voucher/form/servicios/ServiciosAsientos.h"
#include "voucher/form/servicios/ServiciosAutoguardado.h"
#include "voucher/form/servicios/ServiciosAutorizacion.h"
#include "voucher/form/servicios/ServiciosComprobante.h"
#include "voucher/form/servicios/ServiciosConsumidorFinal.h"
#include "voucher/form/servicios/ServiciosCotizacionOficial.h"
#include "voucher/form/servicios/ServiciosEnvio.h"
#include "voucher/form/servicios/ServiciosGrabacion.h"
#include "voucher/form/servicios/ServiciosImpresion.h"
#include "voucher/form/servicios/ServiciosInicio.h"
#include "voucher/form/servicios/ServiciosLineas.h"
#include "voucher/form/servicios/ServiciosLlamador.h"
#include "voucher/form/servicios/ServiciosMenus.h"
#include "voucher/form/servicios/ServiciosMostrador.h"
#include "voucher/form/servicios/ServiciosNube.h"
#include "voucher/form/servicios/ServiciosPendientes.h"
#include "voucher/form/servicios/ServiciosRentas.h"
#include "voucher/form/servicios/ServiciosReparto.h"
#include "voucher/form/servicios/ServiciosSolicitudCredito.h"
#include "voucher/form/servicios/ServiciosTareas.h"
#include "voucher/form/servicios/ServiciosValidacion.h"
#include "transfer/QuivCloud.h"
#include "voucher/payment/ModPagoPoint.h"
#include "voucher/payment/ServiciosPago.h"

namespace {

std::string Nombre(const std::type_info& clase) {
  int estado = 0;
  char* legible = abi::__cxa_demangle(clase.name(), nullptr, nullptr, &estado);
  std::string n = estado == 0 && legible ? legible : clase.name();
  std::free(legible);
  return n;
}

// The class's own name, without its namespaces.
std::string SinEspacios(const std::string& nombre) {
  const auto fin = nombre.rfind("::");
  return fin == std::string::npos ? nombre : nombre.substr(fin + 2);
}

const void* Direccion(const void* p) { return p; }
template <class T>
const void* Direccion(T& t) {
  return &t;
}

// A slot of the program as this test reaches it: its class, "the one in use" as the program asks
// for it (which also makes the slot, and so enrols it), and a new object of its class to install.
struct Ranura {
  const std::type_info* clase;
  std::function<const void*()> enUso;
  std::function<std::shared_ptr<void>()> nuevo;
};

template <class X, class Nuevo = X>
Ranura De() {
  return {&typeid(X), [] { return Direccion(X::Actual()); },
          [] {
            auto p = std::make_shared<Nuevo>();
            return std::shared_ptr<void>(p, static_cast<X*>(p.get()));
          }};
}

class Motor : public maestros::MotorConsulta {
 public:
  vb::Variant ConsultaSearch(const QString&, const QString&, bool) override { return vb::Variant(QString()); }
};

// A workstation's terminal component that confirms nothing.
class ComponenteSinTerminal : public ModPagoPoint::ComponentePoint {
 public:
  bool Inicializado() override { return true; }
  void Inicializa(const QString&, const QString&) override {}
  bool LeeOrden(const QString&) override { return false; }
  double ImporteOrden() override { return 0; }
};

// Every slot of the program.
std::vector<Ranura> RanurasDelPrograma() {
  return {
      De<shell::Services>(),
      De<ui::RegistroFormularios>(),
      De<util::EstadoBiblioteca>(),
      De<data::ServiciosDatos>(),
      De<forms::ServiciosFormularios>(),
      De<maestros::MotorConsulta, Motor>(),
      De<voucher::ServiciosCarga>(),
      De<voucher::ServiciosStock>(),
      De<ast::EstadoAst>(),
      De<voucher::ServiciosTotales>(),
      De<voucher::ServiciosPago>(),
      De<voucher::ServiciosComprobante>(),
      De<voucher::ServiciosLineas>(),
      De<voucher::cabecera::ServiciosCabecera>(),
      De<voucher::ServiciosGrabacion>(),
      De<voucher::ServiciosAsientos>(),
      De<voucher::ServiciosAutorizacion>(),
      De<voucher::ServiciosAdicionalesVenta>(),
      De<voucher::ServiciosPendientes>(),
      De<voucher::ServiciosImpresion>(),
      De<printing::ImpresoraComandas>(),
      De<voucher::ServiciosAutoguardado>(),
      De<voucher::ServiciosConsumidorFinal>(),
      De<voucher::ServiciosInicio>(),
      De<voucher::ServiciosValidacion>(),
      De<voucher::ServiciosArticulo>(),
      De<voucher::ServiciosLlamador>(),
      De<voucher::ServiciosEnvio>(),
      De<sending::PublicacionEnvio>(),
      De<sending::EstadoSesionEnvio>(),
      De<voucher::ServiciosMostrador>(),
      De<voucher::FiltroPedidos>(),
      De<voucher::ServiciosCotizacionOficial>(),
      De<voucher::ServiciosTareas>(),
      De<voucher::ServiciosMenus>(),
      De<voucher::ServiciosSolicitudCredito>(),
      De<voucher::ServiciosRentas>(),
      De<voucher::ServiciosReparto>(),
      De<voucher::ServiciosNube>(),
      De<einvoice::FabricaComponentes>(),
      De<ModFacturacionElectronica::ComponentesARCA>(),
      De<ModFacturacionElectronica::ProgresoARCA>(),
      De<ModFacturacionElectronica::VentanaDatosExportacion>(),
      De<ModEstadoARCA::EstadoModulo>(),
      De<ModPagoPoint::EstadoPagoPoint>(),
      De<ModPagoPoint::ComponentePoint, ComponenteSinTerminal>(),
      De<QuivCloud::ProveedorNube>(),
  };
}

// The classes with an Actual() that are no slot of the list, and why.
const std::map<std::string, const char*> kPropios = {
    {"Clock", "set and put back by its guard (ScopedClock); the system clock when none is set"},
    {"Operador", "set by its guard (UsarOperador) for the life of a run; no built-in one"},
    {"Pantallas", "the screens tool's list of windows, filled once; each window resets the workstation"},
    {"ImpresorReportes", "a member of util::EstadoBiblioteca"},
    {"Lib_ClsCons3", "the engine held in data::ServiciosDatos' lookup slot"},
    {"SesionDatos", "the session installs itself here for the process; its reset is the session's"},
    {"EstadoConfiguracion", "the session installs itself here for the process; its reset is the session's"},
    {"EstadoComun", "the session installs itself here for the process; its reset is the session's"},
    {"EstadoModGlobal", "the session itself, made once; its own Reset()"},
    {"Estado", "the spreadsheet exports' one state (ModExportarExcel::Estado): the export in course; its own Reset()"},
};

// The names of `a` that are not in `b`, one after the other.
std::string Faltan(const std::set<std::string>& a, const std::set<std::string>& b) {
  std::string r;
  for (const std::string& n : a) {
    if (!b.count(n)) r += " " + n;
  }
  return r;
}

const Ranura* Buscar(const std::vector<Ranura>& ranuras, const std::type_info& clase) {
  for (const Ranura& r : ranuras) {
    if (*r.clase == clase) return &r;
  }
  return nullptr;
}

TEST(Ranuras, EverySlotIsEnrolledAndTheOneResetTakesAwayWhatWasInstalled) {
  qxtest::Puesto puesto;
  const std::vector<Ranura> ranuras = RanurasDelPrograma();
  std::set<std::string> delPrograma, inscriptas;
  for (const Ranura& r : ranuras) {
    r.enUso();
    delPrograma.insert(Nombre(*r.clase));
  }
  for (const vb::RanuraInscripta& r : vb::ranuras::Inscriptas()) {
    EXPECT_TRUE(inscriptas.insert(Nombre(*r.clase)).second) << Nombre(*r.clase) << " enrolled twice";
  }
  EXPECT_EQ(Faltan(delPrograma, inscriptas), "") << "not enrolled when made";
  ASSERT_EQ(Faltan(inscriptas, delPrograma), "") << "enrolled, not in this test's list";

  // Something of its class installed in every slot of the process list, through the list.
  std::vector<std::pair<vb::RanuraInscripta, std::shared_ptr<void>>> instalados;
  for (const vb::RanuraInscripta& inscripta : vb::ranuras::Inscriptas()) {
    const Ranura* r = Buscar(ranuras, *inscripta.clase);
    ASSERT_NE(r, nullptr) << Nombre(*inscripta.clase);
    std::shared_ptr<void> nuevo = r->nuevo();
    inscripta.instalar(nuevo.get());
    EXPECT_EQ(r->enUso(), nuevo.get()) << Nombre(*inscripta.clase) << ": the program reaches what was installed";
    instalados.emplace_back(inscripta, nuevo);
  }

  app::ReiniciaServicios();

  for (const auto& [inscripta, nuevo] : instalados) {
    SCOPED_TRACE(Nombre(*inscripta.clase));
    EXPECT_TRUE(inscripta.libre());
    EXPECT_NE(Buscar(ranuras, *inscripta.clase)->enUso(), nuevo.get());
  }
  // The session stays where it installed itself.
  session::EstadoModGlobal& sesion = ModGlobal::Estado();
  EXPECT_EQ(&data::SesionDatos::Actual(), static_cast<data::SesionDatos*>(&sesion));
  EXPECT_EQ(&session::EstadoConfiguracion::Actual(), static_cast<session::EstadoConfiguracion*>(&sesion));
  EXPECT_EQ(&ModGlobal::EstadoComun::Actual(), static_cast<ModGlobal::EstadoComun*>(&sesion));
}

TEST(Ranuras, EveryClassOfTheProgramWithAnActualIsASlotOrKeepsItsOwnLifetime) {
  const QString fuentes = qxtest::SourceDir() + QStringLiteral("/src");
  const QRegularExpression declaracion(QStringLiteral(R"(static\s+(\w+)\s*[&*]\s*Actual\s*\(\s*\)\s*;)"));
  std::set<std::string> halladas;
  QDirIterator it(fuentes, {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile f(it.next());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    const QString texto = QString::fromUtf8(f.readAll());
    for (auto m = declaracion.globalMatch(texto); m.hasNext();) halladas.insert(m.next().captured(1).toStdString());
  }
  ASSERT_FALSE(halladas.empty()) << "no header read under " << fuentes.toStdString();

  std::set<std::string> conocidas;
  for (const Ranura& r : RanurasDelPrograma()) conocidas.insert(SinEspacios(Nombre(*r.clase)));
  for (const auto& [clase, motivo] : kPropios) {
    EXPECT_TRUE(conocidas.insert(clase).second) << clase << " is both a slot of the list and " << motivo;
  }
  // A class with an Actual() is a slot (vb::Ranura, and in this test's list) or keeps its own
  // lifetime (kPropios, with the reason).
  EXPECT_EQ(Faltan(halladas, conocidas), "") << "neither in the list of slots nor in kPropios";
  EXPECT_EQ(Faltan(conocidas, halladas), "") << "no longer in src/";
}

}  // namespace
