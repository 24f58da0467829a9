'use strict';
// A static server of one folder on 127.0.0.1 at a free port, as any web server would serve the
// page: each file with its type, a folder by its index.html, nothing outside the folder, nothing
// cached. A test can have it serve the folder under a sub-path of the site (at), send a
// Content-Security-Policy with every file (policy), send the .wasm with another type (wasmType)
// or refuse it with a status (wasmStatus).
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
  '.webmanifest': 'application/manifest+json',
};

function serve(root, { policy = '', wasmType = '', wasmStatus = 0, at = '' } = {}) {
  root = path.resolve(root);
  const server = http.createServer((request, response) => {
    let file = '';
    try {
      const pathname = decodeURIComponent(new URL(request.url, 'http://x').pathname);
      if (pathname.startsWith(at + '/'))
        file = path.join(root, path.normalize(pathname.slice(at.length)));
      // A folder's address is its index page, as web servers have it.
      if (file.endsWith(path.sep)) file += 'index.html';
    } catch {
      // A path that is not percent-encoded as it should be.
    }
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    const extension = path.extname(file);
    if (extension === '.wasm' && wasmStatus) {
      response.writeHead(wasmStatus).end();
      return;
    }
    fs.readFile(file, (error, body) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      const type = extension === '.wasm' && wasmType ? wasmType : kTypes[extension];
      response.writeHead(200, {
        'Content-Type': type || 'application/octet-stream',
        'Cache-Control': 'no-store',
        ...(policy ? { 'Content-Security-Policy': policy } : {}),
      });
      response.end(body);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

module.exports = { serve };
