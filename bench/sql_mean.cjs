// The benchmark's aggregation written in SQL for DuckDB, run from node by
// bench/sql_compare.sh: the mean of every value column of the logger files
// of FOLDER per grid line of STEP seconds from START to END, a record at
// exactly a grid time belonging to that line (the grid line of time g takes
// the records of (g - STEP, g], as varek-batch's "(inf ou =)"). "NA" and
// -99999 are missing values, as in bench/bench.dsc. Writes the lines with
// records to OUTPUT, tab-separated, decimal comma, 3 decimals, the record
// count last, and prints the seconds DuckDB took (without node's start).
//
//   node bench/sql_mean.cjs FOLDER START END STEP OUTPUT THREADS
//
// START and END are "dd/mm/yyyy hh:mm:ss"; @duckdb/node-api is found
// through NODE_PATH.
'use strict';
const { DuckDBInstance } = require('@duckdb/node-api');

const [folder, start, end, step, output, threads] = process.argv.slice(2);
const stamp = /^\d\d\/\d\d\/\d{4} \d\d:\d\d:\d\d$/;
if (!folder || !stamp.test(start || '') || !stamp.test(end || '') || !(Number(step) > 0) ||
    !output || !(Number(threads) > 0)) {
  console.error('usage : node sql_mean.cjs DOSSIER DEBUT FIN PAS_S SORTIE COEURS');
  process.exit(2);
}
const quoted = (text) => `'${text.replaceAll("'", "''")}'`;
const value = (column) => `replace(format('{:.3f}', avg(${column})), '.', ',') AS ${column}`;

const query = `
COPY (
  WITH records AS (
    SELECT Date + Heure AS t, V1, V2, V3, V4
    FROM read_csv(${quoted(folder + '/*.csv')}, delim = ';', header = true,
                  decimal_separator = ',', dateformat = '%d/%m/%Y', nullstr = ['NA', '-99999'],
                  columns = {'Date': 'DATE', 'Heure': 'TIME', 'V1': 'DOUBLE', 'V2': 'DOUBLE',
                             'V3': 'DOUBLE', 'V4': 'DOUBLE'})),
  period AS (
    SELECT strptime(${quoted(start)}, '%d/%m/%Y %H:%M:%S') AS first,
           strptime(${quoted(end)}, '%d/%m/%Y %H:%M:%S') AS last),
  placed AS (
    SELECT CAST(ceil((epoch(t) - epoch(first)) / ${Number(step)}) AS BIGINT) AS line, V1, V2, V3, V4
    FROM records, period
    WHERE t > first - to_seconds(${Number(step)}) AND t <= last)
  SELECT strftime(first + to_seconds(line * ${Number(step)}), '%d/%m/%Y %H:%M:%S') AS Date,
         ${value('V1')}, ${value('V2')}, ${value('V3')}, ${value('V4')}, count(*) AS nb
  FROM placed, period
  GROUP BY line, first
  ORDER BY line
) TO ${quoted(output)} (FORMAT csv, DELIMITER '\t', HEADER true, QUOTE '')`;

(async () => {
  // Everything it needs is built in: never fetch an extension.
  const instance = await DuckDBInstance.create(':memory:', {
    threads: String(threads),
    autoinstall_known_extensions: 'false',
    autoload_known_extensions: 'false',
  });
  const connection = await instance.connect();
  const t0 = process.hrtime.bigint();
  await connection.run(query);
  console.log((Number(process.hrtime.bigint() - t0) / 1e9).toFixed(3));
})().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
