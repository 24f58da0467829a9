'use strict';
// A static server of one folder on 127.0.0.1 at a free port, as any web server would serve the
// page: each file with its type, nothing outside the folder, nothing cached.
const fs = require('fs');
const http = require('http');
const path = require('path');

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.css': 'text/css; charset=utf-8',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
};

function serve(root) {
  root = path.resolve(root);
  const server = http.createServer((request, response) => {
    let file = '';
    try {
      file = path.join(root, path.normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)));
    } catch {
      // A path that is not percent-encoded as it should be.
    }
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, body) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, {
        'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-store',
      });
      response.end(body);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

module.exports = { serve };
