// The program's SQL, in the forms it sends, run against both engines through the ADO layer: the
// same SQL Server text must give the same rows on SQLite and on PostgreSQL. The tables are made
// by SQL Server data definition through the same translation, the rows by SQL Server INSERTs.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "platform/ado/Command.h"
#include "platform/ado/Recordset.h"
#include "support/EngineDb.h"

namespace {

using ado::dialect::Engine;

const char* const kSchema[] = {
    "CREATE TABLE [dbo].[V_MV_CPTE] ([ID] [int] IDENTITY(1,1) NOT NULL, [TC] [varchar](4) NOT NULL, "
    "[IDCOMPROBANTE] [varchar](13) NOT NULL, [IDCOMPLEMENTO] [int] NOT NULL DEFAULT ((0)), [FECHA] [datetime] NULL, "
    "[CUENTA] [varchar](20) NULL, [NOMBRE] [nvarchar](50) NULL, [IMPORTE] [money] NULL, "
    "[ANULADA] [bit] NOT NULL CONSTRAINT [DF_V_MV_CPTE_ANULADA] DEFAULT ((0)), [FINALIZADA] [bit] NOT NULL DEFAULT (0), "
    "[OBSERVACIONES] [varchar](255) NULL, [COMENTARIOS] [varchar](255) NULL, "
    "CONSTRAINT [PK_V_MV_CPTE] PRIMARY KEY CLUSTERED ([TC] ASC, [IDCOMPROBANTE] ASC, [IDCOMPLEMENTO] ASC) "
    "WITH (PAD_INDEX = OFF) ON [PRIMARY]) ON [PRIMARY]",
    "CREATE NONCLUSTERED INDEX IX_FECHA ON dbo.V_MV_CPTE (FECHA DESC)",
    "CREATE TABLE V_MV_CPTEINSUMOS (ID int IDENTITY(1,1) NOT NULL PRIMARY KEY, TC varchar(4) NOT NULL, "
    "IDCOMPROBANTE varchar(13) NOT NULL, IDARTICULO varchar(25) NOT NULL, CANTIDAD decimal(18,4) NULL, "
    "CANTIDADAFACTURAR decimal(18,4) NULL, IMPORTE money NULL)",
    "CREATE TABLE V_MA_ARTICULOS (IDARTICULO varchar(25) NOT NULL PRIMARY KEY, DESCRIPCION varchar(100) NULL, "
    "IDFAMILIA varchar(10) NULL, PRECIO1 money NULL, COSTO money NULL, SUSPENDIDO bit NOT NULL DEFAULT 0)",
    "CREATE TABLE TA_CONFIGURACION (GRUPO varchar(30) NOT NULL, CLAVE varchar(60) NOT NULL, VALOR varchar(8000) NULL, "
    "VALORAUX varchar(max) NULL, CONSTRAINT PK_TA_CONFIGURACION PRIMARY KEY (GRUPO, CLAVE))",
    "CREATE TABLE VT_CLIENTES (CODIGO varchar(20) NOT NULL PRIMARY KEY, RAZON_SOCIAL varchar(100) NULL, "
    "TELEFONO varchar(30) NULL)",
    "CREATE TABLE MV_APLICACION (ID int IDENTITY(1,1) NOT NULL PRIMARY KEY, TC varchar(4) NULL, TCO_ORIGEN varchar(4) NULL, "
    "IMPORTE money NULL)",
    "CREATE TABLE TA_COTIZACION (ID int IDENTITY(1,1) NOT NULL, FECHA_HORA datetime NOT NULL, COTIZACION money NOT NULL, "
    "CONSTRAINT PK_TA_COTIZACION PRIMARY KEY (ID))",
    "CREATE TABLE MV_ASIENTOS (ID int IDENTITY(1,1) NOT NULL PRIMARY KEY, TC varchar(4) NULL, [NUMERO ASIENTO] int NULL, "
    "[DEBE-HABER] char(1) NULL, IMPORTE money NULL)",
    "CREATE TABLE V_TA_FAMILIAS (IDFAMILIA varchar(10) NOT NULL PRIMARY KEY, DESCRIPCION nvarchar(60) NULL)",
    "CREATE TABLE MA_CUENTAS_SALDOS (CUENTA varchar(20) NOT NULL, IDVENDEDOR varchar(4) NOT NULL, SALDO money NULL, "
    "CONSTRAINT PK_MA_CUENTAS_SALDOS PRIMARY KEY (CUENTA, IDVENDEDOR))",
    "CREATE TABLE AUX_LOG (ID int IDENTITY(1,1) NOT NULL PRIMARY KEY, TEXTO varchar(50) NULL, "
    "FECHA datetime NOT NULL DEFAULT (getdate()))",
    "CREATE VIEW SS_V_TA_FAMILIAS AS SELECT * FROM V_TA_FAMILIAS",
};

const char* const kRows[] = {
    "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, NOMBRE, IMPORTE, ANULADA, FINALIZADA, OBSERVACIONES, "
    "COMENTARIOS) VALUES ('FC', '0001000000001', '01/02/2024', 'C1', N'Camión Pérez SA', 121.5, 0, 1, NULL, 'coment 1')",
    "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, NOMBRE, IMPORTE, ANULADA, FINALIZADA, OBSERVACIONES, "
    "COMENTARIOS) VALUES ('FC', '0001000000002', '15/02/2024 10:30:00', 'C2', 'CAMIONES DEL SUR', 20, 1, 0, 'obs 2', NULL)",
    "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, NOMBRE, IMPORTE) "
    "VALUES ('NC', '0002000000001', '31/01/24 23:59', 'C1', 'camión pérez sa', NULL)",
    "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, NOMBRE, IMPORTE) "
    "VALUES ('RM', '0001000000007', NULL, 'C3', 'O''Hara [x]', 5.25)",
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDFAMILIA, PRECIO1, COSTO, SUSPENDIDO) "
    "VALUES ('A1', 'Tornillo 10mm', '0101', 10.5, 7, 0)",
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDFAMILIA, PRECIO1, COSTO, SUSPENDIDO) "
    "VALUES ('A2', 'Tuerca', '0102', 2, 1.2, 0)",
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDFAMILIA, PRECIO1, COSTO, SUSPENDIDO) "
    "VALUES ('B1', N'Arandela ñandú', '02', NULL, NULL, 1)",
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDFAMILIA, PRECIO1, COSTO) "
    "VALUES (' B2', 'Con blanco delante', '02', 1, 1)",
    "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, CANTIDAD, CANTIDADAFACTURAR) "
    "VALUES ('FC', '0001000000001', 'A1', 2, 2)",
    "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, CANTIDAD, CANTIDADAFACTURAR) "
    "VALUES ('FC', '0001000000001', 'A2', 10, 5)",
    "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, CANTIDAD, CANTIDADAFACTURAR) "
    "VALUES ('FC', '0001000000002', 'A1', 1, NULL)",
    "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'AGENTE_RETGAN_UN_1', 'SI')",
    "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'AGENTE_RETGAN_UN_2', 'NO')",
    "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'AGENTEXRETGAN_UN_3', 'SI')",
    "INSERT INTO VT_CLIENTES (CODIGO, RAZON_SOCIAL, TELEFONO) VALUES ('C1', N'Camión Pérez SA', '011-4444-5555')",
    "INSERT INTO VT_CLIENTES (CODIGO, RAZON_SOCIAL, TELEFONO) VALUES ('C2', 'CAMIONES DEL SUR', 'tel: 123')",
    "INSERT INTO VT_CLIENTES (CODIGO, RAZON_SOCIAL, TELEFONO) VALUES ('C3', NULL, '0221 555 1234')",
    "INSERT INTO VT_CLIENTES (CODIGO, RAZON_SOCIAL, TELEFONO) VALUES ('C4', '  ', '12345')",
    "INSERT INTO TA_COTIZACION (FECHA_HORA, COTIZACION) VALUES ('01/02/2024 09:00:00', 800)",
    "INSERT INTO TA_COTIZACION (FECHA_HORA, COTIZACION) VALUES ('01/02/2024 15:00:00', 805)",
    "INSERT INTO TA_COTIZACION (FECHA_HORA, COTIZACION) VALUES ('02/02/2024 09:00:00', 810)",
    "INSERT INTO MV_ASIENTOS (TC, [NUMERO ASIENTO], [DEBE-HABER], IMPORTE) VALUES ('FC', 1, 'D', 100)",
    "INSERT INTO MV_ASIENTOS (TC, [NUMERO ASIENTO], [DEBE-HABER], IMPORTE) VALUES ('FC', 2, 'H', 100)",
    "INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION) VALUES ('01', N'Ferretería')",
    "INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION) VALUES ('0101', 'Tornillos')",
    "INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION) VALUES ('0102', 'Tuercas')",
    "INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION) VALUES ('02', 'Varios')",
};

using Rows = std::vector<std::vector<std::string>>;

// "~now": a date within a day of the workstation's clock.
const std::string kNow = "~now";

struct Entry {
  const char* name;
  std::vector<const char*> before;  // statements run first (writes), in order
  const char* query;                // the rows compared
  Rows rows;
  // Why PostgreSQL does not give SQL Server's rows yet (nullptr: it does); the entry is skipped
  // there with this reason, so that the gap shows in every run.
  const char* pgGap = nullptr;
};

// clang-format off
const std::vector<Entry> kCorpus = {
    // Reading: TOP, hints, order of NULL.
    {"TopWithHintAndOrder", {}, "SELECT TOP 2 TC, IDCOMPROBANTE FROM V_MV_CPTE with(nolock) ORDER BY FECHA DESC",
     {{"FC", "0001000000002"}, {"FC", "0001000000001"}}},
    {"NullSortsFirst", {}, "SELECT IDCOMPROBANTE FROM V_MV_CPTE WITH (NOLOCK) ORDER BY FECHA, IDCOMPROBANTE",
     {{"0001000000007"}, {"0002000000001"}, {"0001000000001"}, {"0001000000002"}}},
    {"NullSortsLastDescending", {}, "SELECT TOP 1 IDCOMPROBANTE FROM V_MV_CPTE ORDER BY IMPORTE DESC", {{"0001000000001"}}},
    {"PagedLookup", {},
     "SELECT IDARTICULO FROM (SELECT TOP 2 * FROM V_MA_ARTICULOS WHERE IDARTICULO NOT IN (SELECT TOP 1 IDARTICULO "
     "FROM V_MA_ARTICULOS ORDER BY IDARTICULO) ORDER BY IDARTICULO) AS Paginacion ORDER BY IDARTICULO",
     {{"A1"}, {"A2"}}},
    {"PagedLookupFirstPage", {},
     "SELECT IDARTICULO, DESCRIPCION  FROM (SELECT TOP 2 *  FROM V_MA_ARTICULOS WHERE IDARTICULO NOT IN (SELECT TOP 0 "
     "IDARTICULO FROM V_MA_ARTICULOS  where SUSPENDIDO = 0 ORDER BY IDARTICULO) and SUSPENDIDO = 0 ORDER BY IDARTICULO) "
     "AS Paginacion  where SUSPENDIDO = 0 ORDER BY IDARTICULO",
     {{" B2", "Con blanco delante"}, {"A1", "Tornillo 10mm"}}},
    {"TopZeroGivesTheColumns", {}, "SELECT TOP 0 * FROM V_MV_CPTE", {}},
    // Dates written as text.
    {"DateRange", {}, "SELECT COUNT(*) FROM V_MV_CPTE WHERE FECHA >= '01/02/2024' AND FECHA < '16/02/2024'", {{"2"}}},
    {"DateAndTimeEquality", {}, "SELECT IDCOMPROBANTE FROM V_MV_CPTE WHERE FECHA = '15/02/2024 10:30:00'",
     {{"0001000000002"}}},
    {"TwoDigitYear", {}, "SELECT IDCOMPROBANTE FROM V_MV_CPTE WHERE FECHA = '31/01/2024 23:59'", {{"0002000000001"}}},
    {"DatesReadBack", {}, "SELECT FECHA FROM V_MV_CPTE WHERE TC = 'FC' ORDER BY FECHA",
     {{"2024-02-01 00:00:00"}, {"2024-02-15 10:30:00"}}},
    {"DateOfDateTime", {},
     "SELECT top 1 COTIZACION FROM TA_COTIZACION WITH(NOLOCK) WHERE DBO.FN_SOLO_FECHA(FECHA_HORA) = '01/02/2024' AND "
     "ID = (SELECT MAX(ID) AS ELID FROM TA_COTIZACION WHERE DBO.FN_SOLO_FECHA(FECHA_HORA) = '01/02/2024' )",
     {{"805"}}},
    {"ServerDate", {}, "select  getDate() as fecha", {{kNow}}},
    // Text comparison.
    {"EqualityIgnoresCase", {}, "SELECT COUNT(*) FROM V_MV_CPTE WHERE NOMBRE = 'CAMIÓN PÉREZ SA'", {{"2"}}},
    {"EqualityKeepsAccents", {}, "SELECT COUNT(*) FROM V_MV_CPTE WHERE NOMBRE = 'CAMION PEREZ SA'", {{"0"}}},
    {"EqualityIgnoresTrailingBlanks", {}, "SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC  '", {{"2"}}},
    {"DistinctIgnoresCase", {}, "SELECT COUNT(DISTINCT NOMBRE) FROM V_MV_CPTE", {{"3"}}},
    {"OrderIgnoresCase", {}, "SELECT IDCOMPROBANTE FROM V_MV_CPTE ORDER BY NOMBRE, IDCOMPROBANTE",
     {{"0001000000001"}, {"0002000000001"}, {"0001000000002"}, {"0001000000007"}}},
    {"CollateClause", {},
     "SELECT F.DESCRIPCION FROM V_MA_ARTICULOS A INNER JOIN V_TA_FAMILIAS F ON A.IDFAMILIA COLLATE Latin1_General_CI_AI "
     "= F.IDFAMILIA COLLATE Latin1_General_CI_AI WHERE A.IDARTICULO = 'a1'",
     {{"Tornillos"}}},
    // Latin1_General_CI_AI is blind to accents as well (ñ = n); other comparisons are not.
    {"CollateCiAiIgnoresAccents", {},
     "SELECT IDARTICULO FROM V_MA_ARTICULOS WHERE DESCRIPCION COLLATE Latin1_General_CI_AI = 'ARANDELA NANDU'", {{"B1"}}},
    {"CollateCiAiOnEitherSide", {},
     "SELECT IDCOMPROBANTE FROM V_MV_CPTE WHERE 'CAMION PEREZ SA  ' = NOMBRE COLLATE SQL_Latin1_General_CP1_CI_AI "
     "ORDER BY IDCOMPROBANTE",
     {{"0001000000001"}, {"0002000000001"}}},
    {"CollateCiAiStillTellsLettersApart", {},
     "SELECT COUNT(*) FROM V_MA_ARTICULOS WHERE DESCRIPCION COLLATE Latin1_General_CI_AI = 'ARANDELA NANDUX'", {{"0"}}},
    {"PlainEqualityMindsAccents", {}, "SELECT COUNT(*) FROM V_MA_ARTICULOS WHERE DESCRIPCION = 'ARANDELA NANDU'", {{"0"}}},
    {"CaseBlindCollationMindsAccents", {},
     "SELECT COUNT(*) FROM V_MA_ARTICULOS WHERE DESCRIPCION COLLATE Modern_Spanish_CI_AS = 'ARANDELA NANDU'", {{"0"}}},
    {"LeadingBlankKept", {}, "SELECT IDARTICULO FROM V_MA_ARTICULOS WHERE (SUBSTRING(IDARTICULO, 1, 1) = ' ')", {{" B2"}}},
    // LIKE.
    {"LikeIgnoresCase", {}, "SELECT IDCOMPROBANTE FROM V_MV_CPTE WHERE NOMBRE LIKE '%camión%' ORDER BY IDCOMPROBANTE",
     {{"0001000000001"}, {"0002000000001"}}},
    {"LikeUnderscoreIsAnyCharacter", {},
     "SELECT CLAVE FROM TA_CONFIGURACION WHERE CLAVE LIKE 'AGENTE_RETGAN_UN_%' AND VALOR='SI' ORDER BY CLAVE",
     {{"AGENTE_RETGAN_UN_1"}, {"AGENTEXRETGAN_UN_3"}}},
    {"LikeCharacterClass", {}, "SELECT CODIGO FROM VT_CLIENTES WHERE TELEFONO NOT LIKE '%[a-zA-Z]%' ORDER BY CODIGO",
     {{"C1"}, {"C3"}, {"C4"}}},
    {"LikeBracketLiteral", {}, "SELECT NOMBRE FROM V_MV_CPTE WHERE NOMBRE LIKE '%[[]x]%'", {{"O'Hara [x]"}}},
    {"LikeComputedPattern", {},
     "SELECT IDARTICULO FROM V_MA_ARTICULOS WHERE DESCRIPCION LIKE LEFT('TORNILLO', 4) + '%' ORDER BY IDARTICULO",
     {{"A1"}}},
    {"LikeKeepsAccentsAndFoldsTheirCase", {}, "SELECT IDARTICULO FROM V_MA_ARTICULOS WHERE DESCRIPCION LIKE '%ÑANDÚ'",
     {{"B1"}}},
    {"LikeIgnoresTrailingBlanksOfLongTexts",
     {"UPDATE TA_CONFIGURACION SET VALORAUX = 'Nota Final   ' WHERE CLAVE = 'AGENTE_RETGAN_UN_2'"},
     "SELECT CLAVE FROM TA_CONFIGURACION WHERE VALORAUX LIKE '%final'", {{"AGENTE_RETGAN_UN_2"}}},
    {"LikeKeepsLeadingBlanks", {}, "SELECT IDARTICULO FROM V_MA_ARTICULOS WHERE IDARTICULO LIKE ' b%'", {{" B2"}}},
    {"LikeOnANumber", {}, "SELECT TC FROM MV_ASIENTOS WHERE [NUMERO ASIENTO] LIKE '2%'", {{"FC"}}},
    {"LikeApostropheAndAnyCharacter", {}, "SELECT NOMBRE FROM V_MV_CPTE WHERE NOMBRE LIKE 'o''h_ra%'", {{"O'Hara [x]"}}},
    {"LikeEscapeAndBackslash", {"UPDATE V_MV_CPTE SET OBSERVACIONES = 'C:\\Temp\\10% listo' WHERE TC = 'RM'"},
     "SELECT TC FROM V_MV_CPTE WHERE OBSERVACIONES LIKE 'c:\\temp\\10!%%' ESCAPE '!' AND OBSERVACIONES NOT LIKE "
     "'c:\\temp\\10!%' ESCAPE '!'",
     {{"RM"}}},
    {"NotLikeLeavesNullsOut", {}, "SELECT COUNT(*) FROM V_MV_CPTE WHERE OBSERVACIONES NOT LIKE 'x%'", {{"1"}}},
    // "+" and the text functions.
    {"PlusJoinsTexts", {},
     "SELECT CODIGO, (TELEFONO + ISNULL(' - ' + NULLIF(LTRIM(RTRIM(RAZON_SOCIAL)), ''), '')) AS TELEFONO FROM "
     "VT_CLIENTES ORDER BY CODIGO",
     {{"C1", "011-4444-5555 - Camión Pérez SA"}, {"C2", "tel: 123 - CAMIONES DEL SUR"}, {"C3", "0221 555 1234"},
      {"C4", "12345"}}},
    {"PlusJoinsColumns", {}, "SELECT TC + '-' + IDCOMPROBANTE FROM V_MV_CPTE WHERE TC = 'NC'", {{"NC-0002000000001"}}},
    {"PlusAddsNumbers", {}, "SELECT IMPORTE + 1, '5' + 5, 2 + 3 * 4 FROM V_MV_CPTE WHERE IDCOMPROBANTE = '0001000000001'",
     {{"122.5", "10", "14"}}},
    {"PlusWithNull", {}, "SELECT IMPORTE + 1, NOMBRE + NULL FROM V_MV_CPTE WHERE TC = 'NC'", {{"NULL", "NULL"}}},
    {"LenAndReplace", {},
     "SELECT CODIGO, LEN(TELEFONO) - LEN(REPLACE(REPLACE(REPLACE(TELEFONO, '-', ''), ' ', ''), ':', '')) FROM "
     "VT_CLIENTES ORDER BY CODIGO",
     {{"C1", "2"}, {"C2", "2"}, {"C3", "2"}, {"C4", "0"}}},
    {"LenIgnoresTrailingBlanks", {}, "SELECT LEN('ab  '), LEN(''), LEN(NULL)", {{"2", "0", "NULL"}}},
    {"Charindex", {},
     "SELECT CHARINDEX('-', TELEFONO), CHARINDEX('4', TELEFONO, 6), CHARINDEX('x', TELEFONO) FROM VT_CLIENTES "
     "WHERE CODIGO = 'C1'",
     {{"4", "6", "0"}}},
    {"CharindexIgnoresCase", {}, "SELECT CHARINDEX('sur', RAZON_SOCIAL) FROM VT_CLIENTES WHERE CODIGO = 'C2'", {{"14"}}},
    {"Substrings", {},
     "SELECT SUBSTRING(IDCOMPROBANTE, 1, 4), SUBSTRING(IDCOMPROBANTE, 5, 8), LEFT(IDCOMPROBANTE, 4), "
     "RIGHT(IDCOMPROBANTE, 3) FROM V_MV_CPTE WHERE IDCOMPROBANTE = '0001000000002'",
     {{"0001", "00000000", "0001", "002"}}},
    {"FamilyLevel", {},
     "SELECT MAX(Idfamilia) AS Maximo From V_TA_FAMILIAS WHERE substring(idfamilia,1,2) = '01' and "
     "LEN(LTRIM(RTRIM(Idfamilia))) = 4",
     {{"0102"}}},
    {"ReplicateAndSpace", {}, "SELECT REPLICATE('0', 8 - LEN('123')) + '123', '[' + SPACE(2) + ']'", {{"00000123", "[  ]"}}},
    {"CaseWhen", {},
     "SELECT CASE WHEN OBSERVACIONES IS NULL THEN  COMENTARIOS ELSE OBSERVACIONES END AS OBSERVACIONES FROM V_MV_CPTE "
     "WHERE TC = 'FC' ORDER BY IDCOMPROBANTE",
     {{"coment 1"}, {"obs 2"}}},
    {"Iif", {}, "SELECT IIF(ANULADA = 1, 'S', 'N') FROM V_MV_CPTE WHERE TC = 'FC' ORDER BY IDCOMPROBANTE", {{"N"}, {"S"}}},
    // Dates computed.
    {"DateaddKeepsTheMonthsLastDay", {},
     "SELECT CONVERT(varchar(10), DATEADD(month, 1, FECHA), 103), CONVERT(varchar(10), DATEADD(day, 1, FECHA), 103), "
     "CONVERT(varchar(5), DATEADD(hh, -1, FECHA), 108) FROM V_MV_CPTE WHERE TC = 'NC'",
     {{"29/02/2024", "01/02/2024", "22:59"}}},
    {"DatediffCountsBoundaries", {},
     "SELECT DATEDIFF(day, FECHA, '01/02/2024 00:01'), DATEDIFF(month, FECHA, '01/02/2024'), DATEDIFF(hour, FECHA, "
     "'01/02/2024 00:00'), DATEDIFF(year, FECHA, '31/12/2024') FROM V_MV_CPTE WHERE TC = 'NC'",
     {{"1", "1", "1", "0"}}},
    {"DateParts", {},
     "SELECT YEAR(FECHA), MONTH(FECHA), DAY(FECHA), DATEPART(hour, FECHA), DATEPART(mi, FECHA), DATEPART(dw, FECHA) "
     "FROM V_MV_CPTE WHERE IDCOMPROBANTE = '0001000000002'",
     {{"2024", "2", "15", "10", "30", "5"}}},
    {"DatePlusDays", {}, "SELECT CONVERT(varchar(10), FECHA + 1, 103) FROM V_MV_CPTE WHERE TC = 'NC'", {{"01/02/2024"}}},
    {"ConvertDateStyles", {},
     "SELECT CONVERT(NVARCHAR,[FECHA],103) AS [FECHA], CONVERT(varchar(5), FECHA, 108), CONVERT(char(8), FECHA, 112), "
     "CONVERT(varchar(19), FECHA, 120) FROM V_MV_CPTE WHERE IDCOMPROBANTE = '0001000000002'",
     {{"15/02/2024", "10:30", "20240215", "2024-02-15 10:30:00"}}},
    {"ConvertTextToDate", {},
     "SELECT COUNT(*) FROM V_MV_CPTE WHERE FECHA >= CONVERT(datetime, '15/02/2024', 103) AND FECHA < "
     "CONVERT(datetime, '20240216', 112)",
     {{"1"}}},
    {"ConvertNumbers", {},
     "SELECT CONVERT(Decimal(14,2), [IMPORTE]), CONVERT(int, 7.9), CAST(-7.9 AS int), ISNULL(CAST(IMPORTE AS "
     "decimal(15,2)),0) FROM V_MV_CPTE WHERE IDCOMPROBANTE = '0001000000007'",
     {{"5.25", "7", "-7", "5.25"}}},
    // Names.
    {"BracketedNames", {}, "SELECT MAX([NUMERO ASIENTO]) AS [NRO_ASIENTO], COUNT([DEBE-HABER]) FROM MV_ASIENTOS",
     {{"2", "2"}}},
    {"OwnerPrefixes", {}, "SELECT dbo.V_MV_CPTE.TC FROM dbo.V_MV_CPTE WHERE (dbo.V_MV_CPTE.TC = N'RM')", {{"RM"}}},
    {"SynonymView", {}, "SELECT COUNT(*) AS 'Cantidad' FROM SS_V_TA_FAMILIAS", {{"4"}}},
    {"ObjectId", {},
     "SELECT CASE WHEN OBJECT_ID('dbo.V_MV_CPTE','U') IS NULL THEN 0 ELSE 1 END, CASE WHEN OBJECT_ID('NO_EXISTE') IS "
     "NULL THEN 0 ELSE 1 END",
     {{"1", "0"}}},
    {"NewidLength", {}, "SELECT LEN(CONVERT(varchar(36), NEWID()))", {{"36"}}},
    {"GroupHaving", {}, "SELECT TC, COUNT(*), SUM(IMPORTE) FROM V_MV_CPTE GROUP BY TC HAVING COUNT(*) > 1",
     {{"FC", "2", "141.5"}}},
    {"ExistsSubquery", {},
     "SELECT IDARTICULO FROM V_MA_ARTICULOS A WHERE EXISTS (SELECT 1 FROM V_MV_CPTEINSUMOS I WHERE I.IDARTICULO = "
     "A.IDARTICULO) ORDER BY IDARTICULO",
     {{"A1"}, {"A2"}}},
    {"DatalengthGuard", {},
     "SELECT CLAVE, CASE WHEN DATALENGTH(VALOR) > 8000 THEN NULL ELSE VALOR END AS VALOR, CASE WHEN DATALENGTH(VALOR) "
     "> 8000 THEN 1 ELSE 0 END AS Excedido FROM TA_CONFIGURACION with(nolock) WHERE CLAVE = 'AGENTE_RETGAN_UN_1'",
     {{"AGENTE_RETGAN_UN_1", "SI", "0"}}},
    {"LastNumberOfAPointOfSale", {},
     "SELECT MAX(IDCOMPROBANTE) AS ULTIMO From V_MV_CPTE WHERE TC = 'FC' AND SUBSTRING(IDCOMPROBANTE, 1, 4)= '0001'",
     {{"0001000000002"}}},
    {"ColumnInsideALiteral", {},
     "SELECT TC FROM V_MV_CPTE WHERE CHARINDEX(TC,'NCPE',1)>0 AND NOT OBSERVACIONES IS NULL OR TC = 'NC' ORDER BY TC",
     {{"NC"}}},
    {"NotNullAndNotEmpty", {},
     "SELECT IDCOMPROBANTE FROM V_MV_CPTE WHERE NOT OBSERVACIONES IS NULL AND OBSERVACIONES <> '' ORDER BY IDCOMPROBANTE",
     {{"0001000000002"}}},
    {"AggregateWithBlankBeforeParenthesis", {}, "SELECT SUM (IMPORTE) AS IMPORTE FROM V_MV_CPTE WHERE CUENTA = 'C1'",
     {{"121.5"}}},
    {"HighestCodeWithPrefix", {},
     "SELECT MAX(CODIGO) AS CODIGO FROM VT_CLIENTES  with(nolock) WHERE CODIGO LIKE 'C%' ", {{"C4"}}},
    {"JoinOnTrimmedCodes", {},
     "SELECT A.IDARTICULO FROM V_MA_ARTICULOS A INNER JOIN V_MV_CPTEINSUMOS I ON ltrim(I.IDARTICULO)=ltrim(A.IDARTICULO) "
     "WHERE I.IDCOMPROBANTE = '0001000000002'",
     {{"A1"}}},
    {"OwnerAliasesAndTop", {},
     "SELECT TOP 10 a.TC, a.IDCOMPROBANTE, a.NOMBRE AS RAZON_SOCIAL, b.IDARTICULO, b.CANTIDAD FROM dbo.V_MV_Cpte a "
     "INNER JOIN dbo.V_MV_CpteInsumos b ON a.TC = b.TC AND a.IDCOMPROBANTE = b.IDCOMPROBANTE ORDER BY a.IDCOMPROBANTE, "
     "b.IDARTICULO",
     {{"FC", "0001000000001", "Camión Pérez SA", "A1", "2"},
      {"FC", "0001000000001", "Camión Pérez SA", "A2", "10"},
      {"FC", "0001000000002", "CAMIONES DEL SUR", "A1", "1"}}},
    // Writing.
    {"UpdateCounter", {"UPDATE V_MV_CPTEINSUMOS SET CANTIDAD=CANTIDAD+1 WHERE IDARTICULO = 'A2'"},
     "SELECT CANTIDAD FROM V_MV_CPTEINSUMOS WHERE IDARTICULO = 'A2'", {{"11"}}},
    {"InsertIfMissing",
     {"IF NOT EXISTS(SELECT 1 FROM TA_CONFIGURACION WHERE CLAVE = 'QUIVCORE_IDBASE') INSERT INTO TA_CONFIGURACION "
      "(GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'QUIVCORE_IDBASE', '7')",
      "IF NOT EXISTS(SELECT 1 FROM TA_CONFIGURACION WHERE CLAVE = 'QUIVCORE_IDBASE') INSERT INTO TA_CONFIGURACION "
      "(GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'QUIVCORE_IDBASE', '8')"},
     "SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'QUIVCORE_IDBASE'", {{"7"}}},
    {"AddColumnWithDefault", {"ALTER TABLE dbo.V_TA_FAMILIAS ADD NIVEL int NULL DEFAULT (1)"},
     "SELECT IDFAMILIA, NIVEL FROM V_TA_FAMILIAS WHERE IDFAMILIA LIKE '01%' ORDER BY IDFAMILIA",
     {{"01", "1"}, {"0101", "1"}, {"0102", "1"}}},
    {"UpdatePlus",
     {"UPDATE V_MV_CPTEINSUMOS SET CANTIDADAFACTURAR= ISNULL(CANTIDADAFACTURAR,0) + 3 WHERE IDCOMPROBANTE = '0001000000002'"},
     "SELECT CANTIDADAFACTURAR FROM V_MV_CPTEINSUMOS WHERE IDCOMPROBANTE = '0001000000002'", {{"3"}}},
    {"UpdateQualifiedColumn",
     {"UPDATE V_MV_CPTE SET V_MV_CPTE.FINALIZADA = 1  WHERE V_MV_CPTE.IDCOMPROBANTE = '0001000000002'"},
     "SELECT FINALIZADA FROM V_MV_CPTE WHERE IDCOMPROBANTE = '0001000000002'", {{"1"}}},
    {"UpdateDateAsText", {"UPDATE V_MV_CPTE SET FECHA = '28/02/2024 08:00:00' WHERE TC = 'RM'"},
     "SELECT IDCOMPROBANTE FROM V_MV_CPTE WHERE FECHA > '15/02/2024' ORDER BY FECHA DESC",
     {{"0001000000007"}, {"0001000000002"}}},
    {"DeleteWithoutFrom", {"DELETE MV_ASIENTOS WHERE TC = 'FC' AND [NUMERO ASIENTO] = 2"},
     "SELECT [NUMERO ASIENTO] FROM MV_ASIENTOS", {{"1"}}},
    {"InsertWithoutInto", {"INSERT MV_APLICACION (TC, TCO_ORIGEN, IMPORTE) VALUES ('FC', 'NP', 10)"},
     "SELECT TC, TCO_ORIGEN, IMPORTE FROM MV_APLICACION", {{"FC", "NP", "10"}}},
    {"InsertSelect",
     {"INSERT INTO MV_APLICACION (TC, TCO_ORIGEN, IMPORTE) SELECT TC, 'RM', IMPORTE FROM V_MV_CPTE WHERE TC = 'FC'"},
     "SELECT TCO_ORIGEN, COUNT(*), SUM(IMPORTE) FROM MV_APLICACION GROUP BY TCO_ORIGEN", {{"RM", "2", "141.5"}}},
    {"IdentityOfTheLastInsert", {"INSERT INTO MV_APLICACION (TC) VALUES ('X')", "INSERT INTO MV_APLICACION (TC) VALUES ('Y')"},
     "SELECT TC FROM MV_APLICACION WHERE ID = @@IDENTITY", {{"Y"}}},
    {"UpdateFromJoinOfTheTarget",
     {"UPDATE V_MV_CPTEINSUMOS SET IMPORTE = V_MV_CPTEINSUMOS.CANTIDAD * A.PRECIO1 FROM V_MV_CPTEINSUMOS INNER JOIN "
      "V_MA_ARTICULOS A ON A.IDARTICULO = V_MV_CPTEINSUMOS.IDARTICULO WHERE V_MV_CPTEINSUMOS.TC = 'FC' AND "
      "V_MV_CPTEINSUMOS.IDCOMPROBANTE = '0001000000001'"},
     "SELECT IDCOMPROBANTE, IDARTICULO, IMPORTE FROM V_MV_CPTEINSUMOS ORDER BY ID",
     {{"0001000000001", "A1", "21"}, {"0001000000001", "A2", "20"}, {"0001000000002", "A1", "NULL"}}},
    {"UpdateAliasFromJoin",
     {"UPDATE I SET IMPORTE = I.CANTIDAD * P.COSTO FROM V_MV_CPTEINSUMOS I JOIN V_MA_ARTICULOS P ON P.IDARTICULO = "
      "I.IDARTICULO WHERE I.IDARTICULO = 'A2'"},
     "SELECT IDARTICULO, IMPORTE FROM V_MV_CPTEINSUMOS WHERE IMPORTE IS NOT NULL", {{"A2", "12"}}},
    {"DeleteThroughJoin",
     {"DELETE I FROM V_MV_CPTEINSUMOS I INNER JOIN V_MV_CPTE C ON C.TC = I.TC AND C.IDCOMPROBANTE = I.IDCOMPROBANTE "
      "WHERE C.ANULADA = 1"},
     "SELECT COUNT(*) FROM V_MV_CPTEINSUMOS", {{"2"}}},
    {"DefaultServerDate", {"INSERT INTO AUX_LOG (TEXTO) VALUES ('x')"},
     "SELECT TEXTO, DATEDIFF(day, FECHA, GETDATE()) FROM AUX_LOG", {{"x", "0"}}},
    {"UpsertWithIfExists",
     {"if exists (select * from ma_cuentas_saldos where cuenta = 'C1' and idvendedor = 'V1') UPDATE MA_CUENTAS_SALDOS "
      "SET SALDO = SALDO + 10 WHERE cuenta = 'C1' and idvendedor = 'V1' else insert into  MA_CUENTAS_SALDOS "
      "(cuenta,SALDO,idvendedor) values ('C1', 10, 'V1')",
      "if exists (select * from ma_cuentas_saldos where cuenta = 'C1' and idvendedor = 'V1') UPDATE MA_CUENTAS_SALDOS "
      "SET SALDO = SALDO + 10 WHERE cuenta = 'C1' and idvendedor = 'V1' else insert into  MA_CUENTAS_SALDOS "
      "(cuenta,SALDO,idvendedor) values ('C1', 10, 'V1')"},
     "SELECT CUENTA, IDVENDEDOR, SALDO FROM MA_CUENTAS_SALDOS", {{"C1", "V1", "20"}}},
    {"VoucherScript",
     {"SET NOCOUNT ON\rBEGIN TRANSACTION \r\r\rINSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, IMPORTE) VALUES ('FC', "
      "'0001000000003', '20/02/2024 12:00:00', 'C2', 31)\rINSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, "
      "CANTIDAD) VALUES ('FC', '0001000000003', 'A2', 3)\rUPDATE V_MA_ARTICULOS SET COSTO = COSTO + 1 WHERE IDARTICULO "
      "= 'A2'\rDELETE V_MV_CPTEINSUMOS WHERE IDCOMPROBANTE = '0001000000002'\rCOMMIT TRANSACTION"},
     "SELECT C.IDCOMPROBANTE, CONVERT(varchar(10), C.FECHA, 103), I.IDARTICULO, I.CANTIDAD, A.COSTO FROM V_MV_CPTE C "
     "INNER JOIN V_MV_CPTEINSUMOS I ON I.TC = C.TC AND I.IDCOMPROBANTE = C.IDCOMPROBANTE INNER JOIN V_MA_ARTICULOS A "
     "ON A.IDARTICULO = I.IDARTICULO WHERE C.FECHA >= '15/02/2024'",
     {{"0001000000003", "20/02/2024", "A2", "3", "2.2"}}},
};
// clang-format on

void PrintTo(const Entry& e, std::ostream* os) { *os << e.name; }

// A value as text, the same for both engines: numbers without trailing zeros, dates ISO.
QString Render(const vb::Variant& v) {
  if (v.IsNull() || v.IsEmpty()) return QStringLiteral("NULL");
  if (v.Type() == vb::VarType::Date) {
    const QDateTime dt = v.ToDateTime();
    QString s = dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (dt.time().msec() != 0) s += dt.toString(QStringLiteral(".zzz"));
    return s;
  }
  if (v.Type() == vb::VarType::Boolean) return v.AsBool() ? QStringLiteral("1") : QStringLiteral("0");
  if (v.IsNumeric()) {
    QString s = QString::number(v.AsDouble(), 'f', 6);
    while (s.endsWith(u'0')) s.chop(1);
    if (s.endsWith(u'.')) s.chop(1);
    return s == QLatin1StringView("-0") ? QStringLiteral("0") : s;
  }
  if (v.IsText()) return v.AsString();
  return QStringLiteral("<bytes>");
}

bool IsNow(const std::string& rendered) {
  QDateTime dt = QDateTime::fromString(QString::fromStdString(rendered).left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  return dt.isValid() && std::abs(dt.secsTo(QDateTime::currentDateTime())) < 86400;
}

// One database per engine for the whole program run; every entry runs inside a transaction that
// is rolled back, so that each sees the rows above and nothing else.
qxtest::EngineDb& Db(Engine engine) {
  std::vector<const char*> statements(std::begin(kSchema), std::end(kSchema));
  statements.insert(statements.end(), std::begin(kRows), std::end(kRows));
  return qxtest::SharedEngineDb(engine, statements, QStringLiteral("corpus.db"));
}

const char* EngineName(Engine e) { return e == Engine::SQLite ? "SQLite" : "PostgreSQL"; }

class Corpus : public testing::TestWithParam<std::tuple<Engine, Entry>> {};

TEST_P(Corpus, GivesTheRowsOfSqlServer) {
  const Engine engine = std::get<0>(GetParam());
  const Entry& entry = std::get<1>(GetParam());
  if (engine == Engine::PostgreSQL && entry.pgGap) GTEST_SKIP() << "known gap: " << entry.pgGap;
  qxtest::EngineDb& d = Db(engine);
  if (!d.ready) {
    if (d.missingServer && !qxtest::PgRequired()) GTEST_SKIP() << d.error.toStdString();
    FAIL() << d.error.toStdString();
  }
  d.cn.BeginTrans();
  Rows got;
  QString failure;
  try {
    for (const char* sql : entry.before) d.cn.Execute(QString::fromUtf8(sql));
    ado::RecordsetPtr rs = d.cn.Execute(QString::fromUtf8(entry.query));
    if (!rs || rs->State() != ado::adStateOpen) {
      failure = QStringLiteral("the query returned no recordset");
    } else {
      while (!rs->Eof()) {
        std::vector<std::string> row;
        for (int c = 0; c < rs->Fields().Count(); ++c) row.push_back(Render(rs->Fields(c).Value()).toStdString());
        got.push_back(row);
        rs->MoveNext();
      }
    }
  } catch (const vb::VbError& e) {
    failure = e.Description();
    for (int i = 0; i < d.cn.Errors().Count(); ++i) failure += QStringLiteral(" | ") + d.cn.Errors().Item(i).Description();
  }
  while (d.cn.TransactionDepth() > 0) d.cn.RollbackTrans();
  ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();

  Rows expected = entry.rows;
  for (size_t r = 0; r < expected.size() && r < got.size(); ++r)
    for (size_t c = 0; c < expected[r].size() && c < got[r].size(); ++c)
      if (expected[r][c] == kNow && IsNow(got[r][c])) expected[r][c] = got[r][c];
  EXPECT_EQ(got, expected);
}

INSTANTIATE_TEST_SUITE_P(Statements, Corpus,
                         testing::Combine(testing::Values(Engine::SQLite, Engine::PostgreSQL), testing::ValuesIn(kCorpus)),
                         [](const testing::TestParamInfo<std::tuple<Engine, Entry>>& p) {
                           return std::string(EngineName(std::get<0>(p.param))) + "_" + std::get<1>(p.param).name;
                         });

// A pattern bound as a parameter, as the search field sends what the user types: the same rows
// on both engines.
struct BoundLike {
  const char* name;
  const char* query;
  const char* pattern;
  Rows rows;
};

const char* const kArticleSearch =
    "SELECT IDARTICULO FROM V_MA_ARTICULOS WHERE (DESCRIPCION LIKE ? OR IDARTICULO LIKE ?) ORDER BY IDARTICULO";

// clang-format off
const std::vector<BoundLike> kBoundLikes = {
    {"AnyCase", kArticleSearch, "%t%", {{" B2"}, {"A1"}, {"A2"}}},
    {"TwoWords", kArticleSearch, "%TOR%10%", {{"A1"}}},
    {"AccentsFoldTheirCase", kArticleSearch, "%ÑANDÚ%", {{"B1"}}},
    {"AccentsKept", kArticleSearch, "%nandu%", {}},
    {"AnyOneCharacter", kArticleSearch, "a_", {{"A1"}, {"A2"}}},
    {"LeadingBlankKept", kArticleSearch, " b%", {{" B2"}}},
    {"LeadingBlankMissing", kArticleSearch, "b%", {{"B1"}}},
    {"TrailingBlankOfThePatternCounts", kArticleSearch, "%delante ", {}},
    {"Everything", kArticleSearch, "%", {{" B2"}, {"A1"}, {"A2"}, {"B1"}}},
    {"Apostrophe", "SELECT IDCOMPROBANTE FROM V_MV_CPTE WHERE NOMBRE LIKE ? OR NOMBRE LIKE ?", "%o'h%", {{"0001000000007"}}},
    {"BackslashIsACharacter", "SELECT CLAVE FROM TA_CONFIGURACION WHERE VALOR LIKE ? OR VALOR LIKE ?", "%\\%", {}},
    {"NotLike", "SELECT IDARTICULO FROM V_MA_ARTICULOS WHERE DESCRIPCION NOT LIKE ? AND IDARTICULO NOT LIKE ? "
     "ORDER BY IDARTICULO", "%o%", {{"A2"}, {"B1"}}},
};
// clang-format on

void PrintTo(const BoundLike& e, std::ostream* os) { *os << e.name; }

class BoundPattern : public testing::TestWithParam<std::tuple<Engine, BoundLike>> {};

TEST_P(BoundPattern, GivesTheRowsOfSqlServer) {
  const Engine engine = std::get<0>(GetParam());
  const BoundLike& entry = std::get<1>(GetParam());
  qxtest::EngineDb& d = Db(engine);
  if (!d.ready) {
    if (d.missingServer && !qxtest::PgRequired()) GTEST_SKIP() << d.error.toStdString();
    FAIL() << d.error.toStdString();
  }
  Rows got;
  try {
    ado::Command q;
    q.SetActiveConnection(d.cn);
    q.SetCommandText(QString::fromUtf8(entry.query));
    for (int i = 0; i < 2; ++i)
      q.Parameters().Append(
          q.CreateParameter(QString(), ado::adVarChar, ado::adParamInput, 50, QString::fromUtf8(entry.pattern)));
    ado::RecordsetPtr rs = q.Execute();
    while (!rs->Eof()) {
      got.push_back({Render(rs->Fields(0).Value()).toStdString()});
      rs->MoveNext();
    }
  } catch (const vb::VbError& e) {
    FAIL() << e.Description().toStdString();
  }
  EXPECT_EQ(got, entry.rows);
}

INSTANTIATE_TEST_SUITE_P(Patterns, BoundPattern,
                         testing::Combine(testing::Values(Engine::SQLite, Engine::PostgreSQL), testing::ValuesIn(kBoundLikes)),
                         [](const testing::TestParamInfo<std::tuple<Engine, BoundLike>>& p) {
                           return std::string(EngineName(std::get<0>(p.param))) + "_" + std::get<1>(p.param).name;
                         });

}  // namespace
