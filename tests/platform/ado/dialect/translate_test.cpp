// The translation of the program's SQL Server text, form by form: what each engine receives.
#include <gtest/gtest.h>

#include "platform/ado/dialect/Dialect.h"

namespace {

using ado::dialect::Engine;
using ado::dialect::Translate;
using ado::dialect::TranslationError;

struct Form {
  const char* name;
  const char* sql;     // as the program writes it
  const char* sqlite;  // what SQLite receives
  const char* pg;      // what PostgreSQL receives (nullptr: the same as SQLite)
};

void PrintTo(const Form& f, std::ostream* os) { *os << f.name; }

// clang-format off
const Form kForms[] = {
    {"TopOne", R"sql(SELECT TOP 1 * FROM TA_CONFIGURACION WHERE CLAVE = 'X' ORDER BY GRUPO)sql",
     R"sql(SELECT * FROM TA_CONFIGURACION WHERE CLAVE = 'X' ORDER BY GRUPO LIMIT 1)sql",
     R"sql(SELECT * FROM TA_CONFIGURACION WHERE CLAVE = 'X' ORDER BY GRUPO NULLS FIRST LIMIT 1)sql"},
    {"ComputedTextComparedWithoutCase",
     R"sql(SELECT Nombre FROM TA_USUARIOS WHERE LTRIM(RTRIM(Nombre)) = 'ana' OR UPPER(Nombre) IN ('X', 'Y') OR Nombre = 'Z')sql",
     R"sql(SELECT Nombre FROM TA_USUARIOS WHERE LTRIM(RTRIM(Nombre)) = 'ana' COLLATE QXTEXT OR UPPER(Nombre) COLLATE QXTEXT IN ('X', 'Y') OR Nombre = 'Z')sql",
     R"sql(SELECT Nombre FROM TA_USUARIOS WHERE CAST(LTRIM(CAST(RTRIM(Nombre) AS BPCHAR)) AS BPCHAR) = CAST('ana' AS BPCHAR) COLLATE qx_ci OR CAST(UPPER(Nombre) AS BPCHAR) COLLATE qx_ci IN ('X', 'Y') OR Nombre = 'Z')sql"},
    {"TopDistinct", R"sql(SELECT DISTINCT TOP 5 TC FROM V_MV_CPTE)sql",
     R"sql(SELECT DISTINCT TC FROM V_MV_CPTE LIMIT 5)sql",
     nullptr},
    {"TopParenthesised", R"sql(SELECT TOP (10) CODIGO FROM MA_CUENTAS)sql",
     R"sql(SELECT CODIGO FROM MA_CUENTAS LIMIT 10)sql",
     nullptr},
    {"TopZero", R"sql(SELECT TOP 0 * FROM AUX_MV_CPTEQR)sql",
     R"sql(SELECT * FROM AUX_MV_CPTEQR LIMIT 0)sql",
     nullptr},
    {"TopInSubquery", R"sql(SELECT * FROM T WHERE ID = (SELECT TOP 1 ID FROM U ORDER BY FECHA DESC))sql",
     R"sql(SELECT * FROM T WHERE ID = (SELECT ID FROM U ORDER BY FECHA DESC LIMIT 1))sql",
     R"sql(SELECT * FROM T WHERE ID = (SELECT ID FROM U ORDER BY FECHA DESC NULLS LAST LIMIT 1))sql"},
    {"TopPagedLookup", R"sql(SELECT L FROM (SELECT TOP 10 * FROM T WHERE K NOT IN (SELECT TOP 20 K FROM T WHERE A = 1 ORDER BY O) ORDER BY O) AS Paginacion WHERE A = 1 ORDER BY O)sql",
     R"sql(SELECT L FROM (SELECT * FROM T WHERE K NOT IN (SELECT K FROM T WHERE A = 1 ORDER BY O LIMIT 20) ORDER BY O LIMIT 10) AS Paginacion WHERE A = 1 ORDER BY O)sql",
     R"sql(SELECT L FROM (SELECT * FROM T WHERE K NOT IN (SELECT K FROM T WHERE A = 1 ORDER BY O NULLS FIRST LIMIT 20) ORDER BY O NULLS FIRST LIMIT 10) AS Paginacion WHERE A = 1 ORDER BY O NULLS FIRST)sql"},
    {"TopHundredPercent", R"sql(SELECT TOP 100 PERCENT A FROM T ORDER BY A)sql",
     R"sql(SELECT A FROM T ORDER BY A)sql",
     R"sql(SELECT A FROM T ORDER BY A NULLS FIRST)sql"},
    {"TopInUnionMembers", R"sql(SELECT TOP 1 A FROM T UNION ALL SELECT TOP 2 A FROM U ORDER BY A)sql",
     R"sql(SELECT * FROM (SELECT A FROM T LIMIT 1) qx_top1 UNION ALL SELECT * FROM (SELECT A FROM U LIMIT 2) qx_top2 ORDER BY A)sql",
     R"sql(SELECT * FROM (SELECT A FROM T LIMIT 1) qx_top1 UNION ALL SELECT * FROM (SELECT A FROM U LIMIT 2) qx_top2 ORDER BY A NULLS FIRST)sql"},
    {"HintWithNolock", R"sql(SELECT * FROM V_MV_CPTE  with(nolock)  WHERE TC = 'FC')sql",
     R"sql(SELECT * FROM V_MV_CPTE  WHERE TC = 'FC')sql",
     nullptr},
    {"HintsAfterAliasAndBare", R"sql(SELECT A.X FROM V_MA_ARTICULOS A WITH (NOLOCK, INDEX(IX_A)) INNER JOIN T B (nolock) ON A.ID = B.ID)sql",
     R"sql(SELECT A.X FROM V_MA_ARTICULOS A INNER JOIN T B ON A.ID = B.ID)sql",
     nullptr},
    {"HintOnUpdate", R"sql(UPDATE T WITH (ROWLOCK) SET A = 1)sql",
     R"sql(UPDATE T SET A = 1)sql",
     nullptr},
    {"QueryHintOption", R"sql(SELECT A FROM T OPTION (RECOMPILE))sql",
     R"sql(SELECT A FROM T)sql",
     nullptr},
    {"BracketedNames", R"sql(SELECT [NUMERO ASIENTO] AS [NRO_ASIENTO], [CODIGO], [Order], "Fecha" FROM [dbo].[MV_ASIENTOS])sql",
     R"sql(SELECT "NUMERO ASIENTO" AS NRO_ASIENTO, CODIGO, "Order", Fecha FROM MV_ASIENTOS)sql",
     R"sql(SELECT "numero asiento" AS nro_asiento, codigo, "order", fecha FROM mv_asientos)sql"},
    {"OwnerPrefixes", R"sql(SELECT dbo.V_MV_Stock.TC FROM dbo.V_MV_Stock INNER JOIN [dbo].[MV_APLICACION] ON dbo.V_MV_Stock.ID = MV_APLICACION.ID)sql",
     R"sql(SELECT V_MV_Stock.TC FROM V_MV_Stock INNER JOIN MV_APLICACION ON V_MV_Stock.ID = MV_APLICACION.ID)sql",
     R"sql(SELECT V_MV_Stock.TC FROM V_MV_Stock INNER JOIN mv_aplicacion ON V_MV_Stock.ID = MV_APLICACION.ID)sql"},
    {"OtherDatabaseLeftForTheEngine", R"sql(SELECT * FROM OTRA.dbo.TABLA T1, OTRA..TABLA2)sql",
     R"sql(SELECT * FROM OTRA.TABLA T1, OTRA.TABLA2)sql",
     nullptr},
    {"NamesWithAccents", R"sql(SELECT AÑO, [Descripción] FROM T)sql",
     R"sql(SELECT "año", "descripción" FROM T)sql",
     nullptr},
    {"NamesTheEngineReserves", R"sql(SELECT LIMIT, OFFSET FROM T)sql",
     R"sql(SELECT "LIMIT", OFFSET FROM T)sql",
     R"sql(SELECT "LIMIT", "OFFSET" FROM T)sql"},
    {"StringAsAlias", R"sql(SELECT COUNT(*) AS 'Cantidad' FROM T)sql",
     R"sql(SELECT COUNT(*) AS Cantidad FROM T)sql",
     R"sql(SELECT COUNT(*) AS cantidad FROM T)sql"},
    {"UnicodeStrings", R"sql(SELECT * FROM T WHERE TC = N'RM' AND N = 'O''Hara')sql",
     R"sql(SELECT * FROM T WHERE TC = 'RM' AND N = 'O''Hara')sql",
     nullptr},
    {"DateLiterals", R"sql(SELECT * FROM T WHERE FECHA >= '01/02/2024' AND FECHA <= '29/02/2024 23:59:59' OR F = '31/01/24 10:30' OR G = '31/12/1999 08:15' OR H = '01/01/70 00:00')sql",
     R"sql(SELECT * FROM T WHERE FECHA >= '2024-02-01 00:00:00' AND FECHA <= '2024-02-29 23:59:59' OR F = '2024-01-31 10:30:00' OR G = '1999-12-31 08:15:00' OR H = '1970-01-01 00:00:00')sql",
     nullptr},
    {"TextsThatAreNoDates", R"sql(SELECT * FROM T WHERE A = '32/01/2024' OR A = '1/2/2024' OR A = '01/02/2024 25:00' OR A = '20240201' OR A = '29/02/2023' OR A = '01/02/24')sql",
     R"sql(SELECT * FROM T WHERE A = '32/01/2024' OR A = '1/2/2024' OR A = '01/02/2024 25:00' OR A = '20240201' OR A = '29/02/2023' OR A = '01/02/24')sql",
     nullptr},
    {"DateTextJoinedStaysText", R"sql(SELECT 'Desde ' + '01/02/2024')sql",
     R"sql(SELECT 'Desde ' || '01/02/2024')sql",
     R"sql(SELECT 'Desde ' + '01/02/2024')sql"},
    {"PlusJoinsColumns", R"sql(SELECT TC + '-' + IDCOMPROBANTE FROM V_MV_CPTE)sql",
     R"sql(SELECT qx_plus(qx_plus(TC, '-'), IDCOMPROBANTE) FROM V_MV_CPTE)sql",
     R"sql(SELECT TC + '-' + IDCOMPROBANTE FROM V_MV_CPTE)sql"},
    {"PlusOfNumbers", R"sql(SELECT 1 + 2, SALDO + 10, COUNT(*) + 1, LEN(A) + 1 FROM T)sql",
     R"sql(SELECT 1 + 2, qx_plus(SALDO, 10), COUNT(*) + 1, LENGTH(RTRIM(A)) + 1 FROM T)sql",
     R"sql(SELECT 1 + 2, SALDO + 10, COUNT(*) + 1, LENGTH(RTRIM(A)) + 1 FROM T)sql"},
    {"PlusPrecedence", R"sql(SELECT A + B * C, (A + B) * C, A - B + C FROM T WHERE A + B = C + 1)sql",
     R"sql(SELECT qx_plus(A, B * C), (qx_plus(A, B)) * C, qx_plus(A - B, C) FROM T WHERE qx_plus(A, B) = qx_plus(C, 1))sql",
     R"sql(SELECT A + B * C, (A + B) * C, A - B + C FROM T WHERE A + B = C + 1)sql"},
    {"PlusWithCaseAndSubquery", R"sql(SELECT 'x' + CASE WHEN A = 1 THEN 'a' ELSE 'b' END, (SELECT MAX(N) FROM T) + 1 FROM T)sql",
     R"sql(SELECT 'x' || CASE WHEN A = 1 THEN 'a' ELSE 'b' END, qx_plus((SELECT MAX(N) FROM T), 1) FROM T)sql",
     R"sql(SELECT 'x' + CASE WHEN A = 1 THEN 'a' ELSE 'b' END, (SELECT MAX(N) FROM T) + 1 FROM T)sql"},
    {"PlusOfDateAndDays", R"sql(SELECT GETDATE() + 1, GETDATE() - 2, -A + 1, +5)sql",
     R"sql(SELECT datetime(qx_getdate(), (1) || ' days'), datetime(qx_getdate(), (-(2)) || ' days'), -A + 1, +5)sql",
     R"sql(SELECT CAST(STATEMENT_TIMESTAMP() AS TIMESTAMP(3)) + 1, CAST(STATEMENT_TIMESTAMP() AS TIMESTAMP(3)) - 2, -A + 1, +5)sql"},
    {"PlusOfTextFunctions", R"sql(SELECT CODIGO, (TELEFONO + ISNULL(' - ' + NULLIF(LTRIM(RTRIM(RAZON_SOCIAL)), ''), '')) AS TELEFONO FROM VT_CLIENTES)sql",
     R"sql(SELECT CODIGO, (qx_plus(TELEFONO, COALESCE(' - ' || NULLIF(LTRIM(RTRIM(RAZON_SOCIAL)), ''), ''))) AS TELEFONO FROM VT_CLIENTES)sql",
     R"sql(SELECT CODIGO, (TELEFONO + COALESCE(' - ' + NULLIF(CAST(LTRIM(CAST(RTRIM(RAZON_SOCIAL) AS BPCHAR)) AS BPCHAR), ''), '')) AS TELEFONO FROM VT_CLIENTES)sql"},
    {"PlusInSet", R"sql(UPDATE V_MV_CPTEINSUMOS SET CANTIDADPREPARADA= ISNULL(CANTIDADPREPARADA,0) + 5, CANTIDADAFACTURAR = CANTIDADAFACTURAR - 2 WHERE TC = 'NP')sql",
     R"sql(UPDATE V_MV_CPTEINSUMOS SET CANTIDADPREPARADA= COALESCE(CANTIDADPREPARADA, 0) + 5, CANTIDADAFACTURAR = CANTIDADAFACTURAR - 2 WHERE TC = 'NP')sql",
     nullptr},
    {"NullChecks", R"sql(SELECT ISNULL(A, 0), LEN(B), DATALENGTH(VALOR) FROM T)sql",
     R"sql(SELECT COALESCE(A, 0), LENGTH(RTRIM(B)), LENGTH(CAST(VALOR AS BLOB)) FROM T)sql",
     R"sql(SELECT COALESCE(A, 0), LENGTH(RTRIM(B)), OCTET_LENGTH(VALOR) FROM T)sql"},
    {"Charindex", R"sql(SELECT CHARINDEX('-', CODIGO), CHARINDEX(HABILITADOPARA, 'NCPE', 1), CHARINDEX('x', A, 3) FROM T)sql",
     R"sql(SELECT INSTR(UPPER(CODIGO), UPPER('-')), INSTR(UPPER('NCPE'), UPPER(HABILITADOPARA)), (CASE WHEN INSTR(SUBSTR(UPPER(A), MAX(3, 1)), UPPER('x')) > 0 THEN INSTR(SUBSTR(UPPER(A), MAX(3, 1)), UPPER('x')) + MAX(3, 1) - 1 ELSE 0 END) FROM T)sql",
     R"sql(SELECT STRPOS(UPPER(CODIGO) COLLATE "und-x-icu", UPPER('-')), STRPOS(UPPER('NCPE') COLLATE "und-x-icu", UPPER(HABILITADOPARA)), (CASE WHEN STRPOS(SUBSTR(UPPER(A), GREATEST(3, 1)) COLLATE "und-x-icu", UPPER('x')) > 0 THEN STRPOS(SUBSTR(UPPER(A), GREATEST(3, 1)) COLLATE "und-x-icu", UPPER('x')) + GREATEST(3, 1) - 1 ELSE 0 END) FROM T)sql"},
    {"Substrings", R"sql(SELECT SUBSTRING(IDCOMPROBANTE, 5, 8), LEFT(A, 4), RIGHT(A, 2), RIGHT(A, N) FROM T)sql",
     R"sql(SELECT SUBSTR(IDCOMPROBANTE, 5, 8), SUBSTR(A, 1, 4), SUBSTR(A, -2), (CASE WHEN N > 0 THEN SUBSTR(A, -(N)) ELSE '' END) FROM T)sql",
     R"sql(SELECT SUBSTR(IDCOMPROBANTE, 5, 8), LEFT(A, 4), RIGHT(A, 2), RIGHT(A, N) FROM T)sql"},
    {"ReplaceAndRepeat", R"sql(SELECT REPLACE(TELEFONO, '0', ''), REPLACE(A, 'ab', 'x\y'), REPLACE(A, B, C), REPLICATE('0', 8 - LEN(N)), SPACE(3) FROM T)sql",
     R"sql(SELECT REPLACE(TELEFONO, '0', ''), REPLACE(A, 'ab', 'x\y'), REPLACE(A, B, C), REPLACE(HEX(ZEROBLOB(8 - LENGTH(RTRIM(N)))), '00', '0'), REPLACE(HEX(ZEROBLOB(3)), '00', ' ') FROM T)sql",
     R"sql(SELECT REPLACE(TELEFONO COLLATE "und-x-icu", '0', ''), REGEXP_REPLACE(A COLLATE "und-x-icu", 'ab', 'x\\y', 'gi'), REPLACE(A COLLATE "und-x-icu", B, C), REPEAT('0', 8 - LENGTH(RTRIM(N))), REPEAT(' ', 3) FROM T)sql"},
    {"ServerDate", R"sql(select  getDate() as fecha)sql",
     R"sql(select  qx_getdate() as fecha)sql",
     R"sql(select  CAST(STATEMENT_TIMESTAMP() AS TIMESTAMP(3)) as fecha)sql"},
    {"CurrentTimestamp", R"sql(SELECT CURRENT_TIMESTAMP, GETUTCDATE())sql",
     R"sql(SELECT qx_getdate(), datetime('now'))sql",
     R"sql(SELECT CAST(STATEMENT_TIMESTAMP() AS TIMESTAMP(3)), CAST(STATEMENT_TIMESTAMP() AT TIME ZONE 'UTC' AS TIMESTAMP(3)))sql"},
    {"Dateadd", R"sql(SELECT DATEADD(day, 30, FECHA), DATEADD(dd, -1, FECHA), DATEADD(week, 2, FECHA), DATEADD(hh, N, FECHA), DATEADD(month, 1, FECHA) FROM T)sql",
     R"sql(SELECT datetime(FECHA, '30 days'), datetime(FECHA, '-1 days'), datetime(FECHA, '14 days'), datetime(FECHA, CAST(N AS INTEGER) || ' hours'), (CASE WHEN strftime('%d', datetime(FECHA, '1 months')) = strftime('%d', FECHA) THEN datetime(FECHA, '1 months') ELSE datetime(date(datetime(FECHA, '1 months'), 'start of month', '-1 day') || ' ' || time(FECHA)) END) FROM T)sql",
     R"sql(SELECT (CAST(FECHA AS TIMESTAMP) + 30 * INTERVAL '1 day'), (CAST(FECHA AS TIMESTAMP) + -1 * INTERVAL '1 day'), (CAST(FECHA AS TIMESTAMP) + 14 * INTERVAL '1 day'), (CAST(FECHA AS TIMESTAMP) + CAST(TRUNC(CAST(N AS NUMERIC)) AS INTEGER) * INTERVAL '1 hour'), (CAST(FECHA AS TIMESTAMP) + 1 * INTERVAL '1 month') FROM T)sql"},
    {"Datediff", R"sql(SELECT DATEDIFF(day, FECHA, GETDATE()), DATEDIFF(month, A, B), DATEDIFF(minute, A, B), DATEDIFF(week, A, B), DATEDIFF(yy, A, B) FROM T)sql",
     R"sql(SELECT CAST(julianday(date(qx_getdate())) - julianday(date(FECHA)) AS INTEGER), ((CAST(strftime('%Y', B) AS INTEGER) * 12 + CAST(strftime('%m', B) AS INTEGER)) - (CAST(strftime('%Y', A) AS INTEGER) * 12 + CAST(strftime('%m', A) AS INTEGER))), CAST(ROUND((julianday(strftime('%Y-%m-%d %H:%M:00', B)) - julianday(strftime('%Y-%m-%d %H:%M:00', A))) * 1440) AS INTEGER), (CAST((julianday(date(B)) - julianday('1900-01-07')) / 7 AS INTEGER) - CAST((julianday(date(A)) - julianday('1900-01-07')) / 7 AS INTEGER)), (CAST(strftime('%Y', B) AS INTEGER) - CAST(strftime('%Y', A) AS INTEGER)) FROM T)sql",
     R"sql(SELECT (CAST(CAST(STATEMENT_TIMESTAMP() AS TIMESTAMP(3)) AS DATE) - CAST(FECHA AS DATE)), CAST((EXTRACT(YEAR FROM CAST(B AS TIMESTAMP)) * 12 + EXTRACT(MONTH FROM CAST(B AS TIMESTAMP))) - (EXTRACT(YEAR FROM CAST(A AS TIMESTAMP)) * 12 + EXTRACT(MONTH FROM CAST(A AS TIMESTAMP))) AS INTEGER), CAST(EXTRACT(EPOCH FROM DATE_TRUNC('minute', CAST(B AS TIMESTAMP)) - DATE_TRUNC('minute', CAST(A AS TIMESTAMP))) / 60 AS INTEGER), CAST(FLOOR((CAST(B AS DATE) - DATE '1900-01-07') / 7.0) - FLOOR((CAST(A AS DATE) - DATE '1900-01-07') / 7.0) AS INTEGER), CAST(EXTRACT(YEAR FROM CAST(B AS TIMESTAMP)) - EXTRACT(YEAR FROM CAST(A AS TIMESTAMP)) AS INTEGER) FROM T)sql"},
    {"DateParts", R"sql(SELECT YEAR(FECHA), MONTH(FECHA), DAY(FECHA), DATEPART(hour, FECHA), DATEPART(dw, FECHA), DATEPART(quarter, FECHA) FROM T)sql",
     R"sql(SELECT CAST(strftime('%Y', FECHA) AS INTEGER), CAST(strftime('%m', FECHA) AS INTEGER), CAST(strftime('%d', FECHA) AS INTEGER), CAST(strftime('%H', FECHA) AS INTEGER), (CAST(strftime('%w', FECHA) AS INTEGER) + 1), ((CAST(strftime('%m', FECHA) AS INTEGER) + 2) / 3) FROM T)sql",
     R"sql(SELECT CAST(FLOOR(EXTRACT(YEAR FROM CAST(FECHA AS TIMESTAMP))) AS INTEGER), CAST(FLOOR(EXTRACT(MONTH FROM CAST(FECHA AS TIMESTAMP))) AS INTEGER), CAST(FLOOR(EXTRACT(DAY FROM CAST(FECHA AS TIMESTAMP))) AS INTEGER), CAST(FLOOR(EXTRACT(HOUR FROM CAST(FECHA AS TIMESTAMP))) AS INTEGER), (CAST(FLOOR(EXTRACT(DOW FROM CAST(FECHA AS TIMESTAMP))) AS INTEGER) + 1), CAST(FLOOR(EXTRACT(QUARTER FROM CAST(FECHA AS TIMESTAMP))) AS INTEGER) FROM T)sql"},
    {"ConvertDateToText", R"sql(SELECT CONVERT(NVARCHAR,[FECHA],103) AS [FECHA], CONVERT(char(8), FECHA, 112), CONVERT(varchar(5), FECHA, 108), CONVERT(varchar(19), FECHA, 120), CONVERT(varchar(23), FECHA, 121) FROM T)sql",
     R"sql(SELECT strftime('%d/%m/%Y', FECHA) AS FECHA, strftime('%Y%m%d', FECHA), SUBSTR(strftime('%H:%M:%S', FECHA), 1, 5), strftime('%Y-%m-%d %H:%M:%S', FECHA), strftime('%Y-%m-%d %H:%M:%f', FECHA) FROM T)sql",
     R"sql(SELECT TO_CHAR(CAST(fecha AS TIMESTAMP), 'DD/MM/YYYY') AS fecha, TO_CHAR(CAST(FECHA AS TIMESTAMP), 'YYYYMMDD'), SUBSTR(TO_CHAR(CAST(FECHA AS TIMESTAMP), 'HH24:MI:SS'), 1, 5), TO_CHAR(CAST(FECHA AS TIMESTAMP), 'YYYY-MM-DD HH24:MI:SS'), TO_CHAR(CAST(FECHA AS TIMESTAMP), 'YYYY-MM-DD HH24:MI:SS.MS') FROM T)sql"},
    {"ConvertLiteralToDate", R"sql(SELECT CONVERT(datetime, '25/12/2024', 103), CONVERT(datetime, '20241225', 112), CONVERT(datetime, '2024-12-25 10:30:00', 120), CONVERT(datetime, '25/12/2024 10:30'), CAST('20241225' AS datetime), CONVERT(date, '25/12/2024 10:30', 103))sql",
     R"sql(SELECT '2024-12-25 00:00:00', '2024-12-25 00:00:00', '2024-12-25 10:30:00', '2024-12-25 10:30:00', '2024-12-25 00:00:00', '2024-12-25 00:00:00')sql",
     R"sql(SELECT CAST('2024-12-25 00:00:00' AS TIMESTAMP), CAST('2024-12-25 00:00:00' AS TIMESTAMP), CAST('2024-12-25 10:30:00' AS TIMESTAMP), CAST('2024-12-25 10:30:00' AS TIMESTAMP), CAST('2024-12-25 00:00:00' AS TIMESTAMP), CAST('2024-12-25' AS DATE))sql"},
    {"ConvertColumnToDate", R"sql(SELECT CONVERT(datetime, F, 103), CONVERT(date, GETDATE()) FROM T)sql",
     R"sql(SELECT (CASE WHEN F GLOB '[0-9][0-9][/.-][0-9][0-9][/.-][0-9][0-9][0-9][0-9]*' THEN datetime(substr(F, 7, 4) || '-' || substr(F, 4, 2) || '-' || substr(F, 1, 2) || substr(F, 11)) ELSE datetime(F) END), datetime(qx_getdate(), 'start of day') FROM T)sql",
     R"sql(SELECT (CASE WHEN CAST(F AS TEXT) COLLATE "C" ~ '^[0-9]{2}[/.-][0-9]{2}[/.-][0-9]{4}' THEN CAST(SUBSTR(CAST(F AS TEXT), 7, 4) || '-' || SUBSTR(CAST(F AS TEXT), 4, 2) || '-' || SUBSTR(CAST(F AS TEXT), 1, 2) || SUBSTR(CAST(F AS TEXT), 11) AS TIMESTAMP) ELSE CAST(F AS TIMESTAMP) END), CAST(CAST(STATEMENT_TIMESTAMP() AS TIMESTAMP(3)) AS DATE) FROM T)sql"},
    {"ConvertNumbers", R"sql(SELECT CONVERT(int, A), CAST(A AS bigint), CONVERT(Decimal(14,2), B), CAST(C AS money), CONVERT(float, D), CONVERT(bit, E), CONVERT(numeric(10), G), ISNULL(CAST(S.CantidadUD AS decimal(15,2)),0) FROM T S)sql",
     R"sql(SELECT CAST(A AS INTEGER), CAST(A AS BIGINT), qx_dec(B, 2), qx_dec(C, 4), CAST(D AS REAL), (CASE WHEN E IS NULL THEN NULL WHEN E <> 0 THEN 1 ELSE 0 END), qx_dec(G, 0), COALESCE(qx_dec(S.CantidadUD, 2), 0) FROM T S)sql",
     R"sql(SELECT CAST(TRUNC(CAST(A AS NUMERIC)) AS INTEGER), CAST(TRUNC(CAST(A AS NUMERIC)) AS BIGINT), CAST(B AS NUMERIC(14,2)), CAST(C AS NUMERIC(19,4)), CAST(D AS DOUBLE PRECISION), (CASE WHEN E IS NULL THEN NULL WHEN CAST(E AS NUMERIC) <> 0 THEN 1 ELSE 0 END), CAST(G AS NUMERIC(10,0)), CAST(COALESCE(CAST(S.CantidadUD AS NUMERIC(15,2)), 0) AS NUMERIC(15,2)) FROM T S)sql"},
    {"ConvertToText", R"sql(SELECT CONVERT(varchar(10), N), CAST(N AS varchar(3)), CONVERT(nvarchar, N), CAST(N AS char(4)) FROM T)sql",
     R"sql(SELECT SUBSTR(CAST(N AS TEXT), 1, 10), SUBSTR(CAST(N AS TEXT), 1, 3), CAST(N AS TEXT), SUBSTR(CAST(N AS TEXT), 1, 4) FROM T)sql",
     R"sql(SELECT CAST(N AS VARCHAR(10)), CAST(N AS VARCHAR(3)), CAST(N AS TEXT), CAST(N AS CHAR(4)) FROM T)sql"},
    {"Newid", R"sql(SELECT NEWID())sql",
     R"sql(SELECT (hex(randomblob(4)) || '-' || hex(randomblob(2)) || '-4' || substr(hex(randomblob(2)), 2) || '-' || substr('89AB', 1 + (abs(random()) % 4), 1) || substr(hex(randomblob(2)), 2) || '-' || hex(randomblob(6))))sql",
     R"sql(SELECT GEN_RANDOM_UUID())sql"},
    {"Round", R"sql(SELECT ROUND(A, 2), ROUND(A, 0, 1), ROUND(A, -2) FROM T)sql",
     R"sql(SELECT qx_round(A, 2), qx_round(A, 0, 1), qx_round(A, -2) FROM T)sql",
     R"sql(SELECT ROUND(CAST(A AS NUMERIC), 2), TRUNC(CAST(A AS NUMERIC), 0), ROUND(CAST(A AS NUMERIC), -2) FROM T)sql"},
    {"Iif", R"sql(SELECT IIF(A > 0, 'S', 'N') FROM T)sql",
     R"sql(SELECT (CASE WHEN A > 0 THEN 'S' ELSE 'N' END) FROM T)sql",
     nullptr},
    {"ObjectId", R"sql(SELECT OBJECT_ID('dbo.CATALOGOS_OFERTAS_PROCESADAS','U'), OBJECT_ID('[dbo].[TQ_X]', 'P'))sql",
     R"sql(SELECT (SELECT rowid FROM sqlite_master WHERE type IN ('table', 'view') AND name = 'CATALOGOS_OFERTAS_PROCESADAS' COLLATE NOCASE), NULL)sql",
     R"sql(SELECT CAST(CAST(TO_REGCLASS('catalogos_ofertas_procesadas') AS OID) AS BIGINT), (SELECT CAST(MIN(oid) AS BIGINT) FROM pg_proc WHERE proname = 'tq_x'))sql"},
    {"DateOfDateTime", R"sql(SELECT top 1 * FROM TA_COTIZACION WITH(NOLOCK) WHERE DBO.FN_SOLO_FECHA(FECHA_HORA) = '01/02/2024' AND ID = (SELECT MAX(ID) AS ELID FROM TA_COTIZACION WHERE DBO.FN_SOLO_FECHA(FECHA_HORA) = '01/02/2024' ))sql",
     R"sql(SELECT * FROM TA_COTIZACION WHERE datetime(FECHA_HORA, 'start of day') = '2024-02-01 00:00:00' AND ID = (SELECT MAX(ID) AS ELID FROM TA_COTIZACION WHERE datetime(FECHA_HORA, 'start of day') = '2024-02-01 00:00:00' ) LIMIT 1)sql",
     R"sql(SELECT * FROM TA_COTIZACION WHERE CAST(CAST(FECHA_HORA AS DATE) AS TIMESTAMP(0)) = '2024-02-01 00:00:00' AND ID = (SELECT MAX(ID) AS ELID FROM TA_COTIZACION WHERE CAST(CAST(FECHA_HORA AS DATE) AS TIMESTAMP(0)) = '2024-02-01 00:00:00' ) LIMIT 1)sql"},
    {"IdentityInExpression", R"sql(INSERT INTO AUX_HIJO (IDPADRE) VALUES (@@IDENTITY))sql",
     R"sql(INSERT INTO AUX_HIJO (IDPADRE) VALUES (last_insert_rowid()))sql",
     R"sql(INSERT INTO AUX_HIJO (IDPADRE) VALUES (qx_lastval()))sql"},
    {"LikePlain", R"sql(SELECT * FROM TA_CONFIGURACION WHERE CLAVE LIKE 'AGENTE_RETGAN_UN_%' AND VALOR='SI')sql",
     R"sql(SELECT * FROM TA_CONFIGURACION WHERE CLAVE LIKE 'AGENTE_RETGAN_UN_%' AND VALOR='SI')sql",
     R"sql(SELECT * FROM TA_CONFIGURACION WHERE (CASE WHEN octet_length(CAST(CLAVE AS BPCHAR)) = char_length(CAST(CLAVE AS BPCHAR)) THEN lower(CAST(CAST(CLAVE AS BPCHAR) AS TEXT) COLLATE "C") ELSE lower(CAST(CAST(CLAVE AS BPCHAR) AS TEXT) COLLATE "und-x-icu") COLLATE "C" END) COLLATE "und-x-icu" LIKE lower(like_escape('AGENTE_RETGAN_UN_%', '') COLLATE "und-x-icu") AND VALOR='SI')sql"},
    {"LikeClasses", R"sql(SELECT CODIGO FROM VT_CLIENTES WHERE TELEFONO NOT LIKE '%[a-zA-Z]%' OR CODIGO LIKE '[^0-9]%' OR CODIGO LIKE '[A-C]_[.]%')sql",
     R"sql(SELECT CODIGO FROM VT_CLIENTES WHERE TELEFONO NOT LIKE '%[a-zA-Z]%' OR CODIGO LIKE '[^0-9]%' OR CODIGO LIKE '[A-C]_[.]%')sql",
     R"sql(SELECT CODIGO FROM VT_CLIENTES WHERE RTRIM(CAST(TELEFONO AS TEXT)) COLLATE "und-x-icu" !~* '^.*[a-zA-Z].*$' OR RTRIM(CAST(CODIGO AS TEXT)) COLLATE "und-x-icu" ~* '^[^0-9].*$' OR RTRIM(CAST(CODIGO AS TEXT)) COLLATE "und-x-icu" ~* '^[A-C].[.].*$')sql"},
    {"LikeComputedPattern", R"sql(SELECT * FROM V_MA_ARTICULOS WHERE Descripcion like RTRIM(X) + '%' AND IDARTICULO LIKE 'A%')sql",
     R"sql(SELECT * FROM V_MA_ARTICULOS WHERE Descripcion LIKE RTRIM(X) || '%' AND IDARTICULO LIKE 'A%')sql",
     R"sql(SELECT * FROM V_MA_ARTICULOS WHERE (CASE WHEN octet_length(CAST(Descripcion AS BPCHAR)) = char_length(CAST(Descripcion AS BPCHAR)) THEN lower(CAST(CAST(Descripcion AS BPCHAR) AS TEXT) COLLATE "C") ELSE lower(CAST(CAST(Descripcion AS BPCHAR) AS TEXT) COLLATE "und-x-icu") COLLATE "C" END) COLLATE "und-x-icu" LIKE lower(like_escape(CAST(RTRIM(X) AS BPCHAR) + '%', '') COLLATE "und-x-icu") AND (CASE WHEN octet_length(CAST(IDARTICULO AS BPCHAR)) = char_length(CAST(IDARTICULO AS BPCHAR)) THEN lower(CAST(CAST(IDARTICULO AS BPCHAR) AS TEXT) COLLATE "C") ELSE lower(CAST(CAST(IDARTICULO AS BPCHAR) AS TEXT) COLLATE "und-x-icu") COLLATE "C" END) COLLATE "und-x-icu" LIKE lower(like_escape('A%', '') COLLATE "und-x-icu"))sql"},
    {"LikeEscapes", R"sql(SELECT * FROM T WHERE A LIKE '10!%%' ESCAPE '!' OR B LIKE 'C:\temp%')sql",
     R"sql(SELECT * FROM T WHERE A LIKE '10!%%' ESCAPE '!' OR B LIKE 'C:\temp%')sql",
     R"sql(SELECT * FROM T WHERE (CASE WHEN octet_length(CAST(A AS BPCHAR)) = char_length(CAST(A AS BPCHAR)) THEN lower(CAST(CAST(A AS BPCHAR) AS TEXT) COLLATE "C") ELSE lower(CAST(CAST(A AS BPCHAR) AS TEXT) COLLATE "und-x-icu") COLLATE "C" END) COLLATE "und-x-icu" LIKE lower(like_escape('10!%%', '!') COLLATE "und-x-icu") OR (CASE WHEN octet_length(CAST(B AS BPCHAR)) = char_length(CAST(B AS BPCHAR)) THEN lower(CAST(CAST(B AS BPCHAR) AS TEXT) COLLATE "C") ELSE lower(CAST(CAST(B AS BPCHAR) AS TEXT) COLLATE "und-x-icu") COLLATE "C" END) COLLATE "und-x-icu" LIKE lower(like_escape('C:\temp%', '') COLLATE "und-x-icu"))sql"},
    {"LikeNegatedNationalAndBoundEscape", R"sql(SELECT * FROM T WHERE A NOT LIKE N'ñ%' AND (B + 'x') LIKE ? ESCAPE ?)sql",
     R"sql(SELECT * FROM T WHERE A NOT LIKE 'ñ%' AND (qx_plus(B, 'x')) LIKE ? ESCAPE ?)sql",
     R"sql(SELECT * FROM T WHERE (CASE WHEN octet_length(CAST(A AS BPCHAR)) = char_length(CAST(A AS BPCHAR)) THEN lower(CAST(CAST(A AS BPCHAR) AS TEXT) COLLATE "C") ELSE lower(CAST(CAST(A AS BPCHAR) AS TEXT) COLLATE "und-x-icu") COLLATE "C" END) COLLATE "und-x-icu" NOT LIKE lower(like_escape('ñ%', '') COLLATE "und-x-icu") AND lower(CAST(CAST((B + 'x') AS BPCHAR) AS TEXT) COLLATE "und-x-icu") LIKE lower(like_escape(?, ?) COLLATE "und-x-icu"))sql"},
    {"Collations", R"sql(Select unegocio from ta_usuarios inner join v_ta_unidadnegocio on unegocio COLLATE Latin1_General_CI_AI = codigo COLLATE SQL_Latin1_General_CP1_CS_AS)sql",
     R"sql(Select unegocio from ta_usuarios inner join v_ta_unidadnegocio on unegocio COLLATE QXTEXT_AI = codigo COLLATE BINARY)sql",
     R"sql(Select unegocio from ta_usuarios inner join v_ta_unidadnegocio on unegocio COLLATE qx_ci_ai = codigo COLLATE "C")sql"},
    {"CaseBlindCollations", R"sql(SELECT A FROM T WHERE A COLLATE Modern_Spanish_CI_AI = B COLLATE SQL_Latin1_General_CP1_CI_AS)sql",
     R"sql(SELECT A FROM T WHERE A COLLATE QXTEXT = B COLLATE QXTEXT)sql",
     R"sql(SELECT A FROM T WHERE A COLLATE qx_ci = B COLLATE qx_ci)sql"},
    {"DeleteWithoutFrom", R"sql(DELETE MV_APLICACION WHERE TC = 'FC')sql",
     R"sql(DELETE FROM MV_APLICACION WHERE TC = 'FC')sql",
     nullptr},
    {"DeleteAll", R"sql(DELETE V_MV_STOCK)sql",
     R"sql(DELETE FROM V_MV_STOCK)sql",
     nullptr},
    {"DeleteFromStays", R"sql(DELETE FROM V_MV_RESERVAS where tc='NP')sql",
     R"sql(DELETE FROM V_MV_RESERVAS where tc='NP')sql",
     nullptr},
    {"DeleteThroughJoin", R"sql(DELETE S FROM V_MV_STOCK S INNER JOIN V_MV_CPTE C ON S.TC = C.TC AND S.IDCOMPROBANTE = C.IDCOMPROBANTE WHERE C.ANULADA = 1)sql",
     R"sql(DELETE FROM V_MV_STOCK WHERE rowid IN (SELECT S.rowid FROM V_MV_STOCK S INNER JOIN V_MV_CPTE C ON S.TC = C.TC AND S.IDCOMPROBANTE = C.IDCOMPROBANTE WHERE C.ANULADA = 1))sql",
     R"sql(DELETE FROM V_MV_STOCK WHERE ctid IN (SELECT S.ctid FROM V_MV_STOCK S INNER JOIN V_MV_CPTE C ON S.TC = C.TC AND S.IDCOMPROBANTE = C.IDCOMPROBANTE WHERE C.ANULADA = 1))sql"},
    {"InsertWithoutInto", R"sql(INSERT MV_APLICACION (TC, IMPORTE) VALUES ('FC', 10))sql",
     R"sql(INSERT INTO MV_APLICACION (TC, IMPORTE) VALUES ('FC', 10))sql",
     nullptr},
    {"InsertSelect", R"sql(INSERT INTO V_MV_RESERVAS (IDDEPOSITO, TC) SELECT IDDEPOSITO, TC FROM V_MV_STOCK WHERE TC = 'NP')sql",
     R"sql(INSERT INTO V_MV_RESERVAS (IDDEPOSITO, TC) SELECT IDDEPOSITO, TC FROM V_MV_STOCK WHERE TC = 'NP')sql",
     nullptr},
    {"UpdateQualifiedColumns", R"sql(UPDATE V_MV_CPTE SET V_MV_CPTE.FINALIZADA = 1, dbo.V_MV_CPTE.ANULADA = 0  WHERE V_MV_CPTE.IDCOMPROBANTE = '0001')sql",
     R"sql(UPDATE V_MV_CPTE SET FINALIZADA = 1, ANULADA = 0  WHERE V_MV_CPTE.IDCOMPROBANTE = '0001')sql",
     nullptr},
    {"UpdateFromJoinOfTarget", R"sql(UPDATE V_MV_CPTEINSUMOS SET CANTIDADAFACTURAR = V_MV_CPTEINSUMOS.CANTIDAD - A.CANTIDADAPLICADA FROM V_MV_CPTEINSUMOS INNER JOIN VT_APLICADO A ON A.ID = V_MV_CPTEINSUMOS.ID WHERE V_MV_CPTEINSUMOS.TC = 'NP' OR A.ID = 0)sql",
     R"sql(UPDATE V_MV_CPTEINSUMOS SET CANTIDADAFACTURAR = V_MV_CPTEINSUMOS.CANTIDAD - A.CANTIDADAPLICADA FROM VT_APLICADO A WHERE (A.ID = V_MV_CPTEINSUMOS.ID) AND (V_MV_CPTEINSUMOS.TC = 'NP' OR A.ID = 0))sql",
     nullptr},
    {"UpdateAliasFromJoins", R"sql(UPDATE I SET IMPORTE = I.CANTIDAD * P.PRECIO1 FROM V_MV_CPTEINSUMOS I JOIN V_MA_PRECIOS P ON P.IDARTICULO = I.IDARTICULO JOIN V_MA_ARTICULOS A ON A.IDARTICULO = P.IDARTICULO)sql",
     R"sql(UPDATE V_MV_CPTEINSUMOS AS I SET IMPORTE = I.CANTIDAD * P.PRECIO1 FROM V_MA_PRECIOS P JOIN V_MA_ARTICULOS A ON A.IDARTICULO = P.IDARTICULO WHERE (P.IDARTICULO = I.IDARTICULO))sql",
     nullptr},
    {"UpdateFromOtherTable", R"sql(UPDATE V_MA_ARTICULOS SET COSTO = P.COSTO FROM VT_COSTOS P WHERE P.IDARTICULO = V_MA_ARTICULOS.IDARTICULO)sql",
     R"sql(UPDATE V_MA_ARTICULOS SET COSTO = P.COSTO FROM VT_COSTOS P WHERE P.IDARTICULO = V_MA_ARTICULOS.IDARTICULO)sql",
     nullptr},
    {"NotLessNotGreater", R"sql(SELECT * FROM T WHERE A !< 1 AND B !> 2 AND C != 3)sql",
     R"sql(SELECT * FROM T WHERE A >= 1 AND B <= 2 AND C != 3)sql",
     nullptr},
    {"UpdateJoiningTargetLater", R"sql(UPDATE T SET A = U.A FROM U INNER JOIN T ON U.ID = T.ID)sql",
     R"sql(UPDATE T SET A = U.A FROM U WHERE (U.ID = T.ID))sql",
     nullptr},
    {"UpdateInnerSideOfLeftJoins", R"sql(UPDATE C SET X = 1 FROM A LEFT JOIN C ON C.K = A.K LEFT JOIN B ON B.K = A.K WHERE B.K IS NULL)sql",
     R"sql(UPDATE C SET X = 1 FROM A LEFT JOIN B ON B.K = A.K WHERE (C.K = A.K) AND (B.K IS NULL))sql",
     nullptr},
    {"UpdateJoinedToTargetAfterIt", R"sql(UPDATE C SET X = B.Y FROM A JOIN C ON C.K = A.K JOIN B ON B.K = C.K RIGHT JOIN D ON D.K = A.K)sql",
     R"sql(UPDATE C SET X = B.Y FROM A CROSS JOIN B INNER JOIN D ON D.K = A.K WHERE (C.K = A.K) AND (B.K = C.K))sql",
     nullptr},
    {"UpdateOuterSideOfLeftJoin", R"sql(UPDATE T SET A = U.A FROM T LEFT JOIN U ON U.ID = T.ID)sql",
     R"sql(UPDATE T AS qx_u SET A = U.A FROM (SELECT rowid AS qx_rid, * FROM T) T LEFT JOIN U ON U.ID = T.ID WHERE (qx_u.rowid = T.qx_rid))sql",
     R"sql(UPDATE T AS qx_u SET A = U.A FROM T LEFT JOIN U ON U.ID = T.ID WHERE (qx_u.ctid = T.ctid))sql"},
    {"StatementsJoinedBySemicolons", R"sql(UPDATE T SET A = 1; DELETE U WHERE B = 2)sql",
     R"sql(UPDATE T SET A = 1; DELETE FROM U WHERE B = 2)sql",
     nullptr},
    {"Predicates", R"sql(SELECT * FROM T WHERE A IN (1, 2) AND B BETWEEN 1 + X AND 5 AND EXISTS (SELECT 1 FROM U WHERE U.A = T.A) AND NOT A IS NULL)sql",
     R"sql(SELECT * FROM T WHERE A IN (1, 2) AND B BETWEEN qx_plus(1, X) AND 5 AND EXISTS (SELECT 1 FROM U WHERE U.A = T.A) AND NOT A IS NULL)sql",
     R"sql(SELECT * FROM T WHERE A IN (1, 2) AND B BETWEEN 1 + X AND 5 AND EXISTS (SELECT 1 FROM U WHERE U.A = T.A) AND NOT A IS NULL)sql"},
    {"OrderOfNulls", R"sql(SELECT ROW_NUMBER() OVER (PARTITION BY TC ORDER BY FECHA DESC) AS N FROM V_MV_CPTE ORDER BY FECHA DESC, ID)sql",
     R"sql(SELECT ROW_NUMBER() OVER (PARTITION BY TC ORDER BY FECHA DESC) AS N FROM V_MV_CPTE ORDER BY FECHA DESC, ID)sql",
     R"sql(SELECT ROW_NUMBER() OVER (PARTITION BY TC ORDER BY FECHA DESC NULLS LAST) AS N FROM V_MV_CPTE ORDER BY FECHA DESC NULLS LAST, ID NULLS FIRST)sql"},
    {"FunctionWithBlank", R"sql(SELECT SUM (SALDO) AS IMPORTE FROM V_MV_CargosAplicados WHERE CUENTA = 'C1')sql",
     R"sql(SELECT SUM (SALDO) AS IMPORTE FROM V_MV_CargosAplicados WHERE CUENTA = 'C1')sql",
     nullptr},
    {"ParameterMarkers", R"sql(SELECT * FROM T WHERE X = ? AND Y LIKE ?)sql",
     R"sql(SELECT * FROM T WHERE X = ? AND Y LIKE ?)sql",
     R"sql(SELECT * FROM T WHERE X = ? AND (CASE WHEN octet_length(CAST(Y AS BPCHAR)) = char_length(CAST(Y AS BPCHAR)) THEN lower(CAST(CAST(Y AS BPCHAR) AS TEXT) COLLATE "C") ELSE lower(CAST(CAST(Y AS BPCHAR) AS TEXT) COLLATE "und-x-icu") COLLATE "C" END) COLLATE "und-x-icu" LIKE lower(like_escape(?, '') COLLATE "und-x-icu"))sql"},
    {"SynonymView", R"sql(CREATE VIEW SS_V_TA_FAMILIAS AS SELECT * FROM V_TA_FAMILIAS)sql",
     R"sql(CREATE VIEW SS_V_TA_FAMILIAS AS SELECT * FROM V_TA_FAMILIAS)sql",
     nullptr},
    {"CommentsDropped", "SELECT 1 -- comentario\nFROM T /* otro */ WHERE A = 1",
     "SELECT 1  \nFROM T   WHERE A = 1", nullptr},
};
// clang-format on

class TranslateForm : public testing::TestWithParam<Form> {};

TEST_P(TranslateForm, ForSQLite) {
  const Form& f = GetParam();
  EXPECT_EQ(Translate(QString::fromUtf8(f.sql), Engine::SQLite).toStdString(), f.sqlite);
}

TEST_P(TranslateForm, ForPostgreSQL) {
  const Form& f = GetParam();
  EXPECT_EQ(Translate(QString::fromUtf8(f.sql), Engine::PostgreSQL).toStdString(), f.pg ? f.pg : f.sqlite);
}

TEST_P(TranslateForm, SqlServerGetsItUnchanged) {
  const QString sql = QString::fromUtf8(GetParam().sql);
  EXPECT_EQ(Translate(sql, Engine::SqlServer), sql);
}

INSTANTIATE_TEST_SUITE_P(Forms, TranslateForm, testing::ValuesIn(kForms),
                         [](const testing::TestParamInfo<Form>& p) { return std::string(p.param.name); });

// Texts the translation refuses, on both engines.
struct Refused {
  const char* name;
  const char* sql;
};

void PrintTo(const Refused& r, std::ostream* os) { *os << r.name; }

const Refused kRefused[] = {
    {"UnclosedQuote", "SELECT * FROM T WHERE A = 'abc"},
    {"UnclosedBracket", "SELECT [NUMERO ASIENTO FROM T"},
    {"UnclosedQuotedName", "SELECT \"FECHA FROM T"},
    {"UnclosedComment", "SELECT 1 /* sin fin"},
    {"MissingParenthesis", "SELECT * FROM T WHERE (A = 1"},
    {"ExtraParenthesis", "SELECT * FROM T WHERE A = 1)"},
    {"CaseWithoutEnd", "SELECT CASE WHEN A = 1 THEN 2 FROM T"},
    {"TopPercent", "SELECT TOP 50 PERCENT * FROM T"},
    {"TopWithTies", "SELECT TOP 5 WITH TIES * FROM T ORDER BY A"},
    {"UnknownDatePart", "SELECT DATEADD(fortnight, 1, FECHA) FROM T"},
    {"DateaddMilliseconds", "SELECT DATEADD(ms, 10, FECHA) FROM T"},
    {"UnsupportedConvertStyle", "SELECT CONVERT(varchar(30), FECHA, 109) FROM T"},
    {"UnsupportedConvertType", "SELECT CONVERT(sql_variant, A) FROM T"},
    {"WrongArgumentCount", "SELECT ISNULL(A) FROM T"},
    {"UpdateOfADerivedTable", "UPDATE D SET A = 1 FROM (SELECT A FROM T) D INNER JOIN U ON U.A = D.A"},
};

class TranslateRefused : public testing::TestWithParam<Refused> {};

TEST_P(TranslateRefused, OnBothEngines) {
  const QString sql = QString::fromUtf8(GetParam().sql);
  EXPECT_THROW(Translate(sql, Engine::SQLite), TranslationError);
  EXPECT_THROW(Translate(sql, Engine::PostgreSQL), TranslationError);
  EXPECT_EQ(Translate(sql, Engine::SqlServer), sql);
}

INSTANTIATE_TEST_SUITE_P(Texts, TranslateRefused, testing::ValuesIn(kRefused),
                         [](const testing::TestParamInfo<Refused>& p) { return std::string(p.param.name); });

TEST(TranslateDatabase, ThreePartNameOfTheConnectionsOwnDatabaseLosesIt) {
  struct Case {
    const char* database;
    const char* sqlite;
    const char* pg;
  } cases[] = {
      {"EMPRESA", "SELECT CODIGO FROM V_TA_CPTE WHERE A = 1", "SELECT CODIGO FROM V_TA_CPTE WHERE A = 1"},
      {"empresa", "SELECT CODIGO FROM V_TA_CPTE WHERE A = 1", "SELECT CODIGO FROM V_TA_CPTE WHERE A = 1"},
      {"/var/lib/qx/Empresa.sqlite", "SELECT CODIGO FROM V_TA_CPTE WHERE A = 1",
       "SELECT CODIGO FROM V_TA_CPTE WHERE A = 1"},
      {"OTRA", "SELECT CODIGO FROM EMPRESA.V_TA_CPTE WHERE A = 1", "SELECT CODIGO FROM empresa.V_TA_CPTE WHERE A = 1"},
      {"", "SELECT CODIGO FROM EMPRESA.V_TA_CPTE WHERE A = 1", "SELECT CODIGO FROM empresa.V_TA_CPTE WHERE A = 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.database);
    const QString sql = QStringLiteral("SELECT CODIGO FROM [EMPRESA].DBO.V_TA_CPTE WHERE A = 1");
    EXPECT_EQ(Translate(sql, Engine::SQLite, QString::fromUtf8(c.database)).toStdString(), c.sqlite);
    EXPECT_EQ(Translate(sql, Engine::PostgreSQL, QString::fromUtf8(c.database)).toStdString(), c.pg);
  }
}

TEST(TranslateCache, KeepsEnginesAndDatabasesApart) {
  // The same text, asked for in turns, must come back as each engine and database wants it.
  const QString sql = QStringLiteral("SELECT TOP 1 [Fecha] FROM B..T ORDER BY 1");
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(Translate(sql, Engine::SQLite).toStdString(), "SELECT Fecha FROM B.T ORDER BY 1 LIMIT 1");
    EXPECT_EQ(Translate(sql, Engine::PostgreSQL).toStdString(), "SELECT fecha FROM B.T ORDER BY 1 NULLS FIRST LIMIT 1");
    EXPECT_EQ(Translate(sql, Engine::SQLite, QStringLiteral("B")).toStdString(), "SELECT Fecha FROM T ORDER BY 1 LIMIT 1");
    EXPECT_EQ(Translate(sql, Engine::SqlServer), sql);
  }
}

TEST(TranslateCache, RefusedTextStaysRefused) {
  const QString sql = QStringLiteral("SELECT 'sin cerrar");
  for (int round = 0; round < 2; ++round) EXPECT_THROW(Translate(sql, Engine::SQLite), TranslationError);
}

TEST(TranslateCache, ManyDistinctTextsAllTranslateRight) {
  // More texts than the cache keeps: evicted entries are translated again, never mixed up.
  for (int i = 0; i < 10000; ++i) {
    const QString n = QString::number(i);
    const QString sql = QStringLiteral("SELECT TOP ") + n + QStringLiteral(" A + '") + n +
                        QStringLiteral("' FROM T WHERE ID = ") + n + QStringLiteral(" AND NOMBRE LIKE '%") +
                        QString(600, QLatin1Char('x')) + QStringLiteral("%'");
    const QString expected = QStringLiteral("SELECT qx_plus(A, '") + n + QStringLiteral("') FROM T WHERE ID = ") + n +
                             QStringLiteral(" AND NOMBRE LIKE '%") + QString(600, QLatin1Char('x')) +
                             QStringLiteral("%' LIMIT ") + n;
    ASSERT_EQ(Translate(sql, Engine::SQLite), expected) << i;
  }
}

}  // namespace
