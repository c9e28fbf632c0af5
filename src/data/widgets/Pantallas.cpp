#include "data/widgets/Pantallas.h"

#include <QFile>

#include "data/acceso/BasesRegistradas.h"
#include "data/acceso/Plataforma.h"
#include "data/widgets/acceso/frmAcceso.h"
#include "data/widgets/frmReconectar.h"
#include "platform/ui/widgets/Pantallas.h"

namespace data {

void RegistraPantallas(ui::Pantallas& pantallas) {
  // As the program makes it (RegistraDialogoConexion) and as the database layer fills it when the
  // program starts with nothing named: on a workstation's first start no connection is registered
  // nor was one used, so the boxes are empty with their hints, on SQL Server and its port.
  pantallas.Registrar({QStringLiteral("frmAcceso"),
                       QStringLiteral("Conexión: el diálogo de acceso a la base de datos, en el primer inicio"), [] {
                         auto w = std::make_unique<acceso::frmAcceso>();
                         w->PonerValores(ValoresConexion{});
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // The same on a later start, after the demo company was used: its file registered by the first
  // Conectar and remembered as the connection last used (by a name that does not change from run
  // to run). The two files are the workstation's only while the window loads.
  pantallas.Registrar({QStringLiteral("frmAcceso_Sqlite"),
                       QStringLiteral("Conexión: el diálogo de acceso, abierto de nuevo sobre la empresa de demostración"),
                       [] {
                         const QString archivo = QStringLiteral("demo.sqlite");
                         const QString servidor = acceso::ServidorConPlataforma(kPlataformaSqlite, QString());
                         const QString nombre = acceso::NombreEntrada(archivo, servidor);
                         acceso::BasesRegistradas bases;
                         bases.Agregar(nombre, archivo, archivo, servidor);
                         acceso::RecuerdaUltimaBase({nombre, archivo, archivo, QString(), servidor});
                         auto w = std::make_unique<acceso::frmAcceso>();
                         w->PonerValores(ValoresConexion{});
                         QFile::remove(bases.Ruta());
                         QFile::remove(acceso::RutaUltimaBasePredeterminada());
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  pantallas.Registrar({QStringLiteral("frmReconectar"),
                       QStringLiteral("Reconexión: intentos de volver a conectar con el servidor"), [] {
                         auto w = std::make_unique<frmReconectar>();
                         w->PonerMensaje(QStringLiteral("Intentando reconectar con el servidor... "
                                                        "(intento 3 de 10)"));
                         w->PonerProgreso(30);
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
}

}  // namespace data
